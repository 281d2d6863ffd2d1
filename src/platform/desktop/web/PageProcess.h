#pragma once

#include "platform/Time.h"
#include "platform/desktop/web/PageMessages.h"

#include <sys/types.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace platform::desktop {

/// The game's end of a page program that it has started: nothing that it does waits for the program.
class PageProcess {
public:
    struct Limits {
        std::string program;
        std::size_t memory = 0;
        Seconds work{};
        bool showsErrors = false;
    };

    /// Null if the program cannot be started. Waits until the program runs, which is why the loader has its
    /// programs started on a thread of its own. Messages longer than `longest` break the connection.
    static std::unique_ptr<PageProcess> start(const Limits& limits, std::size_t longest);

    /// Kills the program at once.
    ~PageProcess();
    PageProcess(const PageProcess&) = delete;
    PageProcess& operator=(const PageProcess&) = delete;

    void send(std::string message);

    /// Writes what the socket takes, and reads what it has, `readable` bytes at most, which it counts down.
    /// False once the program has hung up, or has said something too long.
    bool pump(std::size_t& readable);

    std::optional<MessageBuffer::Message> take() { return in_.take(); }

    /// The processor time that the program has taken so far.
    Seconds workTime() const;

    pid_t id() const { return pid_; }

    /// Collects the programs that have ended, of every loader, without waiting for those still ending.
    static void reapEnded();

private:
    PageProcess(pid_t pid, int socket, std::size_t longest);

    pid_t pid_;
    int socket_;
    clockid_t clock_{};
    bool hasClock_ = false;
    MessageBuffer in_;
    std::deque<std::string> out_;
    std::size_t sent_ = 0; ///< of the first message out
};

/// Where the page program is: beside the running program.
std::string pageProgram();

} // namespace platform::desktop
