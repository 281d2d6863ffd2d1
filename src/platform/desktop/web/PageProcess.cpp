/*
 * Gives a page program one end of a socket pair as its standard input and talks to it over the
 * other. send only queues a message; pump moves bytes both ways, and take then cuts whole messages
 * from what came in. The destructor kills the program and puts its id in a list shared by the
 * whole process, from which this and later reaps collect those that have ended.
 */
#include "platform/desktop/web/PageProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <vector>

extern char** environ;

namespace platform::desktop {
namespace {

constexpr const char* PROGRAM_NAME = "harvelle-page";

/// The programs that were killed and have not yet been collected.
class Ended {
public:
    static Ended& get() {
        static auto* const ended = new Ended; // never destroyed: a loader may go at the very end
        return *ended;
    }

    void add(pid_t pid) {
        const std::scoped_lock lock(mutex_);
        pids_.push_back(pid);
    }

    // Asks after each id by itself, so the game's other child processes are left alone. waitpid
    // gives 0 for a program still ending, which stays in the list; ECHILD means that there is no
    // such child to collect, so that id is dropped too.
    void reap() {
        const std::scoped_lock lock(mutex_);
        std::erase_if(pids_, [](pid_t pid) {
            int status = 0;
            const pid_t done = waitpid(pid, &status, WNOHANG);
            return done == pid || (done < 0 && errno == ECHILD);
        });
    }

private:
    std::mutex mutex_;
    std::vector<pid_t> pids_;
};

} // namespace

std::string pageProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // A bare name would be looked for in the current folder, which may hold anything: then no page starts.
    return error ? std::string() : (self.parent_path() / PROGRAM_NAME).string();
}

std::unique_ptr<PageProcess> PageProcess::start(const Limits& limits, std::size_t longest) {
    std::array<int, 2> sockets{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets.data()) != 0)
        return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both sockets close on exec, but the copy that dup2 makes as descriptor 0 does not: of the
    // pair, the program keeps just that.
    posix_spawn_file_actions_adddup2(&actions, sockets[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // A write to a log file would be a file written, which the program may not.
    if (!limits.showsErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // A signal mask and ignored signals outlast exec, and PageStarter's thread blocks what it can;
    // without this reset the program would start the same way.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const std::string parent = std::to_string(getpid());
    const std::string memory = std::to_string(limits.memory);
    // The kernel's bound is a second behind the loader's, which keeps the finer count.
    const std::string seconds = std::to_string(static_cast<long>(std::ceil(limits.work.count())) + 1);
    // In the order in which runPageProgram reads them, ended by the null that posix_spawn needs. A
    // work limit of 2.5 seconds is rounded up to 3 and passed as 4.
    std::array<char*, 5> arguments{const_cast<char*>(limits.program.c_str()),
                                   const_cast<char*>(parent.c_str()), const_cast<char*>(memory.c_str()),
                                   const_cast<char*>(seconds.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, limits.program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // If the game kept this end open too, recv would not report that the program has hung up.
    close(sockets[1]);
    // O_NONBLOCK counts for the game's end alone: the program's end still blocks, as its Channel
    // relies on.
    if (spawned != 0 || fcntl(sockets[0], F_SETFL, O_NONBLOCK) != 0) {
        close(sockets[0]);
        if (spawned == 0) {
            kill(pid, SIGKILL);
            Ended::get().add(pid);
        }
        return nullptr;
    }
    return std::unique_ptr<PageProcess>(new PageProcess(pid, sockets[0], longest));
}

PageProcess::PageProcess(pid_t pid, int socket, std::size_t longest)
    : pid_(pid), socket_(socket), in_(longest) {
    hasClock_ = clock_getcpuclockid(pid_, &clock_) == 0;
}

// Nothing here collects the id before the kill, so the kill comes first. The reap may be too early
// for this program, which then stays listed for a later one.
PageProcess::~PageProcess() {
    kill(pid_, SIGKILL);
    close(socket_);
    Ended::get().add(pid_);
    Ended::get().reap();
}

void PageProcess::send(std::string message) {
    if (!message.empty())
        out_.push_back(std::move(message));
}

bool PageProcess::pump(std::size_t& readable) {
    while (!out_.empty()) {
        const std::string& first = out_.front();
        const ssize_t written =
            ::send(socket_, first.data() + sent_, first.size() - sent_, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                break;
            return false;
        }
        // The socket may take only part of a message: if it takes 60000 of 100000 bytes, sent_
        // keeps the place, and this loop or the next pump goes on with the other 40000.
        sent_ += static_cast<std::size_t>(written);
        if (sent_ == first.size()) {
            out_.pop_front();
            sent_ = 0;
        }
    }
    std::array<char, 64 << 10> bytes{};
    while (readable > 0) {
        const ssize_t got = ::recv(socket_, bytes.data(), std::min(bytes.size(), readable), MSG_DONTWAIT);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // Zero means that the program closed its end. What came in before that is still in in_ for
        // take.
        if (got <= 0)
            return false;
        in_.add({bytes.data(), static_cast<std::size_t>(got)});
        readable -= static_cast<std::size_t>(got);
    }
    return !in_.broken();
}

Seconds PageProcess::workTime() const {
    timespec spent{};
    if (!hasClock_ || clock_gettime(clock_, &spent) != 0)
        return {};
    return Seconds(static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9);
}

void PageProcess::reapEnded() {
    Ended::get().reap();
}

} // namespace platform::desktop
