#pragma once

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace platform::desktop {

/// A connection to an SQLite file. Every failure throws std::runtime_error; closing rolls back what is open.
class Database {
public:
    enum class Access {
        /// Changes nothing on the disk, so it serves for damaged files, read-only folders and full disks.
        read,
        write,
    };
    using Row = std::vector<std::string>;

    Database(const std::string& file, Access access);

    /// Runs one statement with `parameters` in place of its question marks.
    std::vector<Row> execute(const char* sql, const std::vector<std::string>& parameters = {});

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace platform::desktop
