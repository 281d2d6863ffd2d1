/*
 * Opens an SQLite file for reading or writing and runs single statements on it, handing back each
 * row as strings. Status codes go through check, which turns a failure into an exception with
 * SQLite's message and an errno. When another connection holds the file, SQLite calls onBusy,
 * which naps and asks for another try until the time in the shared Wait is used up.
 */
#include "platform/desktop/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <thread>

namespace platform::desktop {
namespace {

std::string toUri(const std::string& file) {
    std::string uri = "file://";
    for (const char c : std::filesystem::absolute(file).string())
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", c) : std::string(1, c);
    return uri;
}

/// SQLite would make a write-ahead log where there is none, unless it is told that the file cannot change.
std::string readOptions(const std::string& file) {
    std::error_code error;
    return std::filesystem::exists(file + "-wal", error) ? "?mode=ro&vfs=unix-none" : "?immutable=1";
}

} // namespace

struct Database::Wait {
    Patience patience;
    std::chrono::steady_clock::time_point began;
};

Database::Database(const std::string& file, Access access) : Database(file, access, Patience{}) {}

Database::Database(const std::string& file, Access access, Patience patience)
    : wait_(std::make_unique<Wait>(Wait{std::move(patience), {}})), connection_(nullptr, sqlite3_close) {
    const bool reading = access == Access::read;
    const std::string uri = toUri(file) + (reading ? readOptions(file) : "");
    const int flags = reading ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite mostly hands out a connection even when opening fails. Owning it before the status is
    // checked gets it closed when the constructor throws, and check reads the message from it.
    connection_.reset(connection);
    // SQLite's own limit, below the system's; it says no more than that the file cannot be opened.
    if (const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        status != SQLITE_OK && files &&
        std::filesystem::absolute(file).string().size() >= std::size_t(files->mxPathname))
        throw Failure(
            fmt::format("the path is longer than the {} bytes that SQLite can open", files->mxPathname),
            ENAMETOOLONG);
    check(status);
    sqlite3_busy_handler(connection, onBusy, wait_.get());

    if (reading) {
        // Closing the last connection would otherwise copy the write-ahead log into the database
        // and delete it, which a reader must not do.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Keeps the log's index in memory rather than in a file.
        execute("PRAGMA locking_mode = EXCLUSIVE");
    } else {
        execute("PRAGMA journal_mode = WAL");
        execute("PRAGMA synchronous = FULL");
    }
}

Database::Database(Database&&) noexcept = default;

Database::~Database() = default;

// The handler reads the limit afresh at each call, so no new registration is needed. With zero, a
// statement fails without `waiting` being told.
void Database::waitAtMost(std::chrono::milliseconds longest) {
    wait_->patience.longest = longest;
}

// Short naps at first, as a lock is mostly let go of soon.
int Database::onBusy(void* context, int tries) {
    using namespace std::chrono;
    constexpr milliseconds LONGEST_NAP{50};
    Wait& wait = *static_cast<Wait*>(context);
    if (tries == 0) {
        if (wait.patience.longest <= milliseconds::zero())
            return 0;
        wait.began = steady_clock::now();
        if (wait.patience.waiting)
            wait.patience.waiting();
    }
    const steady_clock::duration left = wait.patience.longest - (steady_clock::now() - wait.began);
    if (left <= steady_clock::duration::zero())
        return 0;
    // Naps last 1, 2, 4, 8, 16 and 32 ms, then 50 ms each, as 64 is cut to LONGEST_NAP. The last
    // one is cut to the time left, so the naps aim at no more than the limit.
    const milliseconds nap{std::int64_t{1} << std::min(tries, 6)};
    std::this_thread::sleep_for(std::min<steady_clock::duration>({nap, LONGEST_NAP, left}));
    return 1;
}

std::vector<Database::Row> Database::execute(const char* sql, const std::vector<std::string>& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1. SQLITE_STATIC means that the texts are not copied; they
    // outlive the statement, which is finalized before this call returns.
    for (const std::string& text : parameters)
        check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // A NULL column gives a null pointer and becomes an empty string, so callers cannot
            // tell the two apart.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
    }
    check(status);
    return rows;
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE)
        return;
    // SQLite says a disk is full or a file read-only by itself, without the system's word for it.
    int systemError = sqlite3_system_errno(connection_.get());
    // The low byte is the primary code; an extended one such as 517 (SQLITE_BUSY_SNAPSHOT) comes
    // down to 5, SQLITE_BUSY.
    if ((status & 0xFF) == SQLITE_FULL)
        systemError = ENOSPC;
    else if ((status & 0xFF) == SQLITE_BUSY)
        systemError = EBUSY;
    else if ((status & 0xFF) == SQLITE_READONLY)
        systemError = EROFS;
    throw Failure(sqlite3_errmsg(connection_.get()), systemError);
}

} // namespace platform::desktop
