/*
 * Appends lines to a file held open by its descriptor, and counts the bytes so that a line that
 * would pass the limit first moves the file aside. A descriptor of -1 means that nothing is
 * written. `open` expects it to be -1 already, since a refused file throws before the assignment.
 * `open` also sets the count, to which `write` then adds.
 */
#include "platform/desktop/FileLog.h"

#include "platform/desktop/FolderFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>
#include <utility>

namespace platform::desktop {

FileLog::FileLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {
    open(0);
    kept_ = descriptor_ >= 0;
}

FileLog::~FileLog() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void FileLog::write(std::string_view line) {
    line = line.substr(0, maxBytes_ - 1);
    // The 1 is for the line break. With a limit of 100 and 95 bytes in the file, a line of 4 still
    // fits and one of 5 starts a new file.
    if (bytes_ + line.size() + 1 > maxBytes_)
        startAfresh();
    bytes_ += line.size() + 1;
    if (descriptor_ < 0)
        return;
    // A disk that was full may have room again.
    const std::string text = std::string(line) + '\n';
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t wrote = ::write(descriptor_, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return;
        written += static_cast<std::size_t>(wrote);
    }
}

void FileLog::followPath(std::string_view why) {
    struct stat written {};
    struct stat there {};
    // Device and inode together identify a file, so one replaced under the same name is noticed. A
    // missing one makes `stat` fail, and `open` then creates it.
    if (!kept_ ||
        (descriptor_ >= 0 && fstat(descriptor_, &written) == 0 && stat(file_.c_str(), &there) == 0 &&
         written.st_dev == there.st_dev && written.st_ino == there.st_ino))
        return;
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    open(0);
    write(why);
}

void FileLog::open(int flags) {
    bytes_ = 0;
    try {
        descriptor_ = openRegularFile(file_, O_WRONLY | O_CREAT | O_APPEND | flags);
        if (descriptor_ < 0)
            trouble_ =
                fmt::format("cannot write to {}: {}", file_.string(), std::generic_category().message(errno));
        else if (struct stat status{}; fstat(descriptor_, &status) == 0)
            bytes_ = static_cast<std::uintmax_t>(status.st_size);
    } catch (const std::runtime_error& error) {
        trouble_ = error.what();
    }
}

void FileLog::startAfresh() {
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    std::error_code ignored;
    // When the renaming fails, O_TRUNC still empties the file, which keeps it within its limit.
    rename(file_, file_.string() + ".old", ignored);
    open(O_TRUNC);
}

void ConsoleLog::write(std::string_view line) {
    std::cerr << line << '\n';
}

} // namespace platform::desktop
