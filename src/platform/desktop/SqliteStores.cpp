#include "platform/desktop/SqliteStores.h"

#include "platform/MemoryStore.h"
#include "platform/desktop/Database.h"

#include <fmt/core.h>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SqliteStore : public MemoryStore {
public:
    SqliteStore(std::string file, Values values, SqliteStores::Report report)
        : MemoryStore(std::move(values)), file_(std::move(file)), report_(std::move(report)) {}

private:
    bool persist(const std::set<std::string>& keys) override {
        try {
            write(keys);
            return true;
        } catch (const std::runtime_error& error) {
            database_.reset();
            report_(fmt::format("cannot save to {}: {}", file_, error.what()));
            return false;
        }
    }

    void write(const std::set<std::string>& keys) {
        if (!database_) {
            database_.emplace(file_, Database::Access::write);
            database_->execute(
                "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
        }
        database_->execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys)
            database_->execute("INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)",
                               {key, get(key).dump(-1, ' ', false, json::error_handler_t::replace)});
        database_->execute("COMMIT");
    }

    std::string file_;
    SqliteStores::Report report_;
    std::optional<Database> database_;
};

MemoryStore::Values readValues(const fs::path& file) {
    if (!exists(file))
        return {};
    // SQLite takes a file of one byte for an empty one.
    if (file_size(file) == 1)
        throw std::runtime_error("the file is cut short");
    Database database(file, Database::Access::read);
    if (database.execute("PRAGMA integrity_check") != std::vector<Database::Row>{{"ok"}})
        throw std::runtime_error("the file is damaged");
    // A first start that was cut short leaves a file without the table.
    if (database.execute("SELECT name FROM sqlite_master").empty())
        return {};

    MemoryStore::Values values;
    for (const Database::Row& row : database.execute("SELECT key, value FROM store")) {
        json value = json::parse(row[1], nullptr, false);
        if (value.is_discarded())
            throw std::runtime_error("a value is damaged");
        values[row[0]] = std::move(value);
    }
    return values;
}

/// Moves a database with its side files to a name that is still free. Nothing if it cannot be moved.
std::optional<fs::path> setAside(const fs::path& file) {
    std::error_code error;
    fs::path target;
    int number = 0;
    do
        target = fs::path(file).replace_extension(fmt::format(".unreadable-{}.db", ++number));
    while (exists(target, error));

    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        fs::rename(file.string() + suffix, target.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory)
            return std::nullopt;
    }
    return target;
}

} // namespace

SqliteStores::SqliteStores(fs::path folder, Report report)
    : folder_(std::move(folder)), report_(std::move(report)) {}

Store& SqliteStores::open(const std::string& name) {
    std::unique_ptr<Store>& store = stores_[name];
    if (!store)
        store = load(name);
    return *store;
}

std::unique_ptr<Store> SqliteStores::load(const std::string& name) {
    const fs::path file = folder_ / (name + ".db");
    try {
        return std::make_unique<SqliteStore>(file, readValues(file), report_);
    } catch (const std::runtime_error& error) {
        const std::string problem = fmt::format("{} cannot be read ({})", file.string(), error.what());
        const std::optional<fs::path> target = setAside(file);
        unreadableFile_ = target.value_or(file);
        if (!target) {
            report_(problem + " nor moved: nothing will be saved");
            return std::make_unique<MemoryStore>();
        }
        report_(problem + " and was set aside as " + target->string());
        return std::make_unique<SqliteStore>(file, MemoryStore::Values{}, report_);
    }
}

} // namespace platform::desktop
