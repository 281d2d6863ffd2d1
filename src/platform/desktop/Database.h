#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace platform::desktop {

/// A connection to an SQLite file. Every failure throws Database::Failure; closing rolls back what is open.
class Database {
public:
    struct Failure : std::runtime_error {
        Failure(const std::string& message, int systemError)
            : std::runtime_error(message), systemError(systemError) {}

        /// The errno that tells what the device refused; 0 when it was no refusal of the device's.
        int systemError;
    };

    enum class Access {
        /// Changes nothing on the disk, so it serves for damaged files, read-only folders and full disks.
        read,
        write,
    };
    using Row = std::vector<std::string>;

    /// How long a statement waits for another connection to let go of the file before it fails: long enough
    /// for a backup or a look from outside to end, short enough that the game's frames stall only for a
    /// moment. A store waits so only once while the file stays held.
    static constexpr int BUSY_TIMEOUT_MS = 1000;

    /// What a statement does while another connection holds the file.
    struct Patience {
        /// No wait at all when zero: the statement fails at once.
        std::chrono::milliseconds longest{BUSY_TIMEOUT_MS};
        /// Is told each time a statement begins to wait.
        std::function<void()> waiting;
    };

    Database(const std::string& file, Access access);
    Database(const std::string& file, Access access, Patience patience);
    Database(Database&&) noexcept;
    ~Database();

    /// From now on statements wait no longer than that.
    void waitAtMost(std::chrono::milliseconds longest);

    /// Runs one statement with `parameters` in place of its question marks.
    std::vector<Row> execute(const char* sql, const std::vector<std::string>& parameters = {});

private:
    struct Wait;

    static int onBusy(void* wait, int tries);
    void check(int status) const;

    /// Where the connection finds it, however the object is moved; it outlives the connection.
    std::unique_ptr<Wait> wait_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace platform::desktop
