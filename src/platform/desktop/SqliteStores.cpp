#include "platform/desktop/SqliteStores.h"

#include "platform/MemoryStore.h"
#include "platform/desktop/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <utility>

namespace platform::desktop {

namespace fs = std::filesystem;
using nlohmann::json;

/// A store's values, whether the device has them all, and whether they had to be written anew.
class DeviceStore : public MemoryStore {
public:
    explicit DeviceStore(Values values = {}, std::optional<Unsaved> unsaved = {})
        : MemoryStore(std::move(values)), unsaved_(std::move(unsaved)) {}

    const std::optional<Unsaved>& unsaved() const { return unsaved_; }
    bool remade() const { return remade_; }

protected:
    std::optional<Unsaved> unsaved_;
    bool remade_ = false;
};

namespace {

/// The endings of a database's file names: its side files, then its own, which is moved last.
constexpr std::array<const char*, 4> PARTS{"-wal", "-shm", "-journal", ""};

/// Far more than the game ever stores.
constexpr std::uintmax_t LARGEST_STORE = std::uintmax_t{64} << 20;

/// The game stores arrays of numbers at most; copying and writing a value go one call deeper for each level.
constexpr int MOST_NESTING = 32;

SaveTrouble troubleOf(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveTrouble::diskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return SaveTrouble::readOnly;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return SaveTrouble::folderMissing;
    case EBUSY:
        return SaveTrouble::busy;
    case ENAMETOOLONG:
        return SaveTrouble::pathTooLong;
    default:
        return SaveTrouble::refused;
    }
}

int systemErrorOf(const std::runtime_error& error) {
    if (const auto* failure = dynamic_cast<const Database::Failure*>(&error))
        return failure->systemError;
    if (const auto* failure = dynamic_cast<const fs::filesystem_error*>(&error))
        return failure->code().value();
    return 0;
}

/// What is at the path now is not this run's to write into: it is left as it is for the rest of the run.
struct LeftAlone : std::runtime_error {
    LeftAlone(SaveTrouble why, const char* what) : std::runtime_error(what), why(why) {}

    SaveTrouble why;
};

/// Where the file really is, past any links.
fs::path withoutLinks(fs::path file) {
    constexpr int MOST_LINKS = 40;
    std::error_code error;
    for (int link = 0; link < MOST_LINKS && is_symlink(file, error); ++link) {
        const fs::path target = read_symlink(file, error);
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

bool mayWrite(const fs::path& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// SQLite's own word for a failure that is not a full disk is often the errno of a later call, so the
// folder is looked at.
SaveTrouble troubleOf(const fs::path& file, const std::runtime_error& error) {
    const SaveTrouble told = troubleOf(systemErrorOf(error));
    if (told == SaveTrouble::diskFull || told == SaveTrouble::busy || told == SaveTrouble::pathTooLong)
        return told;
    const fs::path real = withoutLinks(file);
    std::error_code missing;
    if (!is_directory(real.parent_path(), missing))
        return exists(real.parent_path(), missing) ? SaveTrouble::notAFolder : SaveTrouble::folderMissing;
    if (!mayWrite(real.parent_path()) || (exists(real, missing) && !mayWrite(real)))
        return SaveTrouble::readOnly;
    if (struct statvfs space{}; statvfs(real.parent_path().c_str(), &space) == 0 && space.f_bavail == 0)
        return SaveTrouble::diskFull;
    return told;
}

/// Which file a path leads to, so that one put in its place is told from it.
struct FileIdentity {
    dev_t device;
    ino_t inode;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> identityOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

class SqliteStore : public DeviceStore {
public:
    /// A `fresh` store was read from no file at all.
    SqliteStore(std::string file, Values values, bool fresh, SqliteStores::Report report,
                SqliteStores::Waiting waiting, SqliteStores::Reclaim reclaim,
                std::optional<Unsaved> unsaved = {})
        : DeviceStore(std::move(values), std::move(unsaved)), file_(std::move(file)), fresh_(fresh),
          report_(std::move(report)), waiting_(std::move(waiting)), reclaim_(std::move(reclaim)),
          identity_(fresh ? std::nullopt : identityOf(file_)) {}

private:
    bool persist(const std::set<std::string>& keys) override {
        // The folder is another copy's now, or holds a saved game that is not this run's.
        if (unsaved_ && !unsaved_->retrying)
            return false;
        // SQLite would write on into a file that is no longer there, or no longer at this path.
        if (identity_ && identityOf(file_) != identity_)
            lose();
        try {
            write(remaking_ ? allKeys() : keys);
            if (std::exchange(remaking_, false)) {
                remade_ = true;
                report_(fmt::format("all progress has been saved anew in {}", file_));
            }
            if (std::exchange(busy_, false))
                database_->waitAtMost(std::chrono::milliseconds(Database::BUSY_TIMEOUT_MS));
            unsaved_.reset();
            fresh_ = false;
            return true;
        } catch (const LeftAlone& alone) {
            database_.reset();
            unsaved_ = Unsaved{file_, alone.why, false};
            report_(fmt::format("cannot save to {}: {}; this copy leaves it alone and saves nothing more "
                                "until it starts again",
                                file_, alone.what()));
            return false;
        } catch (const std::runtime_error& error) {
            database_.reset();
            unsaved_ = Unsaved{file_, troubleOf(file_, error)};
            busy_ = unsaved_->why == SaveTrouble::busy;
            report_(fmt::format("cannot save to {}: {}", file_, error.what()));
            return false;
        }
    }

    /// The file has gone from its path, alone or with its folder. All that the store holds is written anew
    /// there, in a folder made again if need be, so that what the player does from now on is not lost at the
    /// next start; to start afresh, the folder is deleted while the game is closed. A store that has turned
    /// up at the path, as when the folder is moved back, is left alone, and so is a folder that another copy
    /// of the game has started in meanwhile.
    void lose() {
        report_(fmt::format("{} has been deleted or moved away during the run", file_));
        database_.reset();
        identity_.reset();
        fresh_ = true;
        remaking_ = true;
    }

    std::set<std::string> allKeys() const {
        std::set<std::string> keys;
        for (const auto& [key, value] : values())
            keys.insert(key);
        return keys;
    }

    void write(const std::set<std::string>& keys) {
        if (!database_) {
            if (remaking_) {
                fs::create_directories(fs::path(file_).parent_path());
                if (reclaim_ && !reclaim_())
                    throw LeftAlone(SaveTrouble::anotherCopy,
                                    "another copy of the game has started in its folder");
            }
            database_.emplace(file_, Database::Access::write,
                              Database::Patience{busy_ ? std::chrono::milliseconds::zero()
                                                       : std::chrono::milliseconds(Database::BUSY_TIMEOUT_MS),
                                                 waiting_});
            database_->execute(
                "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
            // Where a link led nowhere at the start, a drive mounted since may hold the real progress.
            // So may a folder moved back, or one that another copy made and has since left.
            if (fresh_ && !database_->execute("SELECT 1 FROM store LIMIT 1").empty())
                throw LeftAlone(SaveTrouble::turnedUp, "a saved game has turned up there since the start");
            identity_ = identityOf(file_);
        }
        database_->execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys)
            database_->execute("INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)",
                               {key, get(key).dump(-1, ' ', false, json::error_handler_t::replace)});
        database_->execute("COMMIT");
    }

    std::string file_;
    bool fresh_;
    SqliteStores::Report report_;
    SqliteStores::Waiting waiting_;
    SqliteStores::Reclaim reclaim_;
    std::optional<Database> database_;
    /// The file that was read or written last, while it is known.
    std::optional<FileIdentity> identity_;
    /// Whether all values are to be written at the next save.
    bool remaking_ = false;
    /// Whether the last save found the file held. The game thread saves, so until one gets through the saves
    /// only try, rather than stall a frame each for as long as the hold lasts; the values wait in memory.
    bool busy_ = false;
};

/// Nothing if there is no file.
std::optional<MemoryStore::Values> readValues(const fs::path& file) {
    if (!exists(file))
        return std::nullopt;
    // SQLite would wait for ever on a pipe, and read a device without end.
    for (const char* suffix : PARTS)
        if (const fs::path part = file.string() + suffix; exists(part) && !is_regular_file(part))
            throw std::runtime_error(part.string() + " is not a regular file");
    if (file_size(file) > LARGEST_STORE)
        throw std::runtime_error(fmt::format("the file is larger than {} MiB", LARGEST_STORE >> 20));
    // SQLite takes a file of one byte for an empty one.
    if (file_size(file) == 1)
        throw std::runtime_error("the file is cut short");
    Database database(file, Database::Access::read);
    if (database.execute("PRAGMA integrity_check") != std::vector<Database::Row>{{"ok"}})
        throw std::runtime_error("the file is damaged");
    // A first start that was cut short leaves a file without the table.
    if (database.execute("SELECT name FROM sqlite_master").empty())
        return MemoryStore::Values{};

    MemoryStore::Values values;
    for (const Database::Row& row : database.execute("SELECT key, value FROM store")) {
        bool tooDeep = false;
        const auto keepShallow = [&tooDeep](int depth, json::parse_event_t /*event*/, json& /*parsed*/) {
            tooDeep = tooDeep || depth > MOST_NESTING;
            return !tooDeep;
        };
        json value = json::parse(row[1], keepShallow, false);
        if (value.is_discarded() || tooDeep)
            throw std::runtime_error("a value is damaged");
        values[row[0]] = std::move(value);
    }
    return values;
}

/// Moves a database with its side files to a name that is still free. Nothing if it cannot be moved.
std::optional<fs::path> setAside(const fs::path& file, std::error_code& error) {
    fs::path target;
    int number = 0;
    do
        target = fs::path(file).replace_extension(fmt::format(".unreadable-{}.db", ++number));
    while (exists(target, error));

    for (const char* suffix : PARTS) {
        fs::rename(file.string() + suffix, target.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory)
            return std::nullopt;
    }
    return target;
}

} // namespace

SqliteStores::SqliteStores(fs::path folder, Report report, Waiting waiting, Reclaim reclaim)
    : folder_(std::move(folder)), report_(std::move(report)), waiting_(std::move(waiting)),
      reclaim_(std::move(reclaim)) {}

SqliteStores::~SqliteStores() = default;

Store& SqliteStores::open(const std::string& name) {
    std::unique_ptr<DeviceStore>& store = stores_[name];
    if (!store)
        store = load(name);
    return *store;
}

std::optional<Unsaved> SqliteStores::unsaved() const {
    for (const auto& [name, store] : stores_)
        if (store->unsaved())
            return store->unsaved();
    return std::nullopt;
}

std::optional<std::string> SqliteStores::remadeFile() const {
    for (const auto& [name, store] : stores_)
        if (store->remade())
            return (folder_ / (name + ".db")).string();
    return std::nullopt;
}

std::unique_ptr<DeviceStore> SqliteStores::load(const std::string& name) {
    const fs::path file = folder_ / (name + ".db");
    try {
        std::optional<MemoryStore::Values> values = readValues(file);
        const bool fresh = !values;
        return std::make_unique<SqliteStore>(file, std::move(values).value_or(MemoryStore::Values{}), fresh,
                                             report_, waiting_, reclaim_);
    } catch (const std::runtime_error& error) {
        const std::string problem = fmt::format("{} cannot be read ({})", file.string(), error.what());
        // Nothing is wrong with the file itself, and a shorter path finds it again. Every save fails the
        // same way, and the store keeps clear of the file should one ever get through.
        if (systemErrorOf(error) == ENAMETOOLONG) {
            report_(problem + " and is left alone");
            return std::make_unique<SqliteStore>(file, MemoryStore::Values{}, true, report_, waiting_,
                                                 reclaim_, Unsaved{file.string(), SaveTrouble::pathTooLong});
        }
        std::error_code moving;
        const std::optional<fs::path> target = setAside(file, moving);
        unreadableFile_ = target.value_or(file);
        if (!target) {
            report_(problem + " nor moved: nothing will be saved");
            return std::make_unique<DeviceStore>(MemoryStore::Values{},
                                                 Unsaved{file.string(), troubleOf(moving.value()), false});
        }
        report_(problem + " and was set aside as " + target->string());
        return std::make_unique<SqliteStore>(file, MemoryStore::Values{}, true, report_, waiting_, reclaim_);
    }
}

} // namespace platform::desktop
