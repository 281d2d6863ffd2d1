/*
 * Reads and lists files below a root folder, and finds the folder of the game's media. Reading
 * goes through `openRegularFile`, which refuses whatever is not a regular file, and then through a
 * loop that takes the reported size only as a first guess. A missing file gives an empty optional,
 * while a refused or too large one gives an exception.
 */
#include "platform/desktop/FolderFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::desktop {

namespace fs = std::filesystem;

namespace {

// Closes the file also when `readFile` throws or returns early.
struct Descriptor {
    int number;

    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }
};

std::string sizeText(std::uintmax_t bytes) {
    constexpr int MEBIBYTE = 20;
    // Whole mebibytes, rounded down: 1,048,575 stays in bytes, and 1,572,864 becomes "1 MiB".
    return bytes >> MEBIBYTE == 0 ? fmt::format("{} bytes", bytes) : fmt::format("{} MiB", bytes >> MEBIBYTE);
}

} // namespace

std::optional<std::string> FolderFiles::read(const std::string& path) const {
    return readFile(root_ / path);
}

std::vector<std::string> FolderFiles::list(const std::string& folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    // With `error` given, a folder that cannot be opened yields no entries, hence an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(root_ / folder, error))
        if (entry.is_regular_file(error))
            paths.push_back(folder / entry.path().filename());
    // A folder gives its entries in no particular order.
    std::ranges::sort(paths);
    return paths;
}

int openRegularFile(const fs::path& file, int flags) {
    const auto refusal = [&] { return std::runtime_error(file.string() + " is not a regular file"); };
    // Looking before opening keeps a pipe or a device from being opened at all: that could wait for ever.
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw refusal();
    const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    // It may have been swapped for something else since.
    if (descriptor >= 0 && (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor);
        throw refusal();
    }
    // After a failed open neither `fstat` nor `close` has run, so errno still holds the reason.
    return descriptor;
}

std::optional<std::string> readFile(const fs::path& file, std::uintmax_t largest) {
    const Descriptor descriptor{openRegularFile(file, O_RDONLY)};
    struct stat status {};
    if (descriptor.number < 0 || ::fstat(descriptor.number, &status) != 0)
        return std::nullopt;
    const std::runtime_error tooLarge(fmt::format("{} is larger than {}", file.string(), sizeText(largest)));
    if (static_cast<std::uintmax_t>(status.st_size) > largest)
        throw tooLarge;

    // Read one byte more than allowed, to notice a file that grows meanwhile.
    std::string content(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // This comes before the read, because a read into no space returns 0, which would pass for
        // the end of the file. A file of 10 bytes gets a buffer of 11: the first read fills 10,
        // the next finds the end. If the file has grown, the buffer doubles to 22, but never
        // beyond `largest` + 1.
        if (filled == content.size()) {
            if (content.size() > largest)
                throw tooLarge;
            content.resize(std::min<std::uintmax_t>(content.size() * 2, largest + 1));
        }
        const ssize_t got = ::read(descriptor.number, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    content.resize(filled);
    return content;
}

fs::path findResources() {
    // Two folders up from the program itself: one at /usr/bin/game looks below /usr/share.
    fs::path resources = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/harvelle";
    std::error_code error;
    if (!fs::is_directory(resources / "media", error) || fs::is_empty(resources / "media", error))
        throw std::runtime_error("the media are missing from " + (resources / "media").string());
    return resources;
}

} // namespace platform::desktop
