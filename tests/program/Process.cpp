/*
 * Starts programs through env, catches their output in files of a temporary folder, and waits for
 * their end by polling. The constructor starts the program, output() and errors() read what it has
 * written so far, and exitCode() collects its status once and keeps it. The destructor ends a
 * program that still runs.
 */
#include "program/Process.h"

#include "platform/desktop/FolderFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace support {

using namespace std::chrono_literals;

std::string builtProgram(const std::string& name) {
    // /proc/self/exe links to the running test program, so the result is an absolute path in the
    // same folder.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 1min;
    // The condition is tried before the clock is looked at, so one that already holds costs no
    // wait.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "env");
    // The pointers lead into the strings of `arguments`, which must not change between here and
    // the start.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // write() creates the files here, so the program can open them without O_CREAT, and output()
    // and errors() can read them from the start.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams_.write("output", "").c_str(), O_WRONLY,
                                     0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, streams_.write("errors", "").c_str(), O_WRONLY,
                                     0);
    const int error = posix_spawnp(&id_, "env", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start a program");
}

Process::~Process() {
    // A program that ignores SIGTERM for a minute is killed. One that has already been collected
    // gets no signal and costs no wait.
    for (const int number : {SIGTERM, SIGKILL}) {
        signal(number);
        exitCode();
    }
}

std::string Process::output() const {
    return platform::desktop::readFile(streams_.path() / "output").value();
}

std::string Process::errors() const {
    return platform::desktop::readFile(streams_.path() / "errors").value();
}

void Process::signal(int number) const {
    // After collection the system may give the id to another process, which must not get the
    // signal.
    if (!status_)
        kill(id_, number);
}

std::optional<int> Process::exitCode() {
    // waitpid hands out a status just once, so it is kept for later calls. WNOHANG returns at once
    // while the program runs, which leaves the time limit to eventually().
    if (int status = 0; !status_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; }))
        status_ = status;
    return status_ && WIFEXITED(*status_) ? std::optional(WEXITSTATUS(*status_)) : std::nullopt;
}

} // namespace support
