/*
 * Makes the data folder and keeps other processes out with a lock on the folder itself, held
 * through an open descriptor. The constructor takes the lock; holdAgain compares the held folder
 * with whatever now lies at the path and moves the lock over if they differ. Once another process
 * has won the new folder, lost_ makes that answer final.
 */
#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace platform::desktop {

namespace fs = std::filesystem;

namespace {

// `made` is the error from creating the folder beforehand; it tells more of the cause than the
// errno of the failed open.
int openFolder(const fs::path& path, std::error_code made = {}) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(made ? made : std::error_code(errno, std::generic_category()),
                                "cannot use the data folder " + path.string());
    return descriptor;
}

/// A file system without locks is no reason to refuse to play.
bool hold(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

} // namespace

DataFolder::DataFolder(const fs::path& path) : path_(path.empty() ? path : absolute(path)) {
    std::error_code error;
    create_directories(path_, error);
    descriptor_ = openFolder(path_, error);
    // No destructor runs after this constructor throws, so the descriptor is closed here.
    if (!hold(descriptor_)) {
        close(descriptor_);
        throw std::runtime_error("another copy is already running on the data folder " + path_.string());
    }
}

DataFolder::~DataFolder() {
    close(descriptor_);
}

bool DataFolder::holdAgain() {
    if (lost_)
        return false;
    const int found = openFolder(path_);
    struct stat held {};
    struct stat now {};
    if (fstat(descriptor_, &held) == 0 && fstat(found, &now) == 0 && sameFile(held, now)) {
        // The lock belongs to the earlier opening of the folder, so closing this second descriptor
        // does not release it.
        close(found);
        return true;
    }
    if (!hold(found)) {
        close(found);
        lost_ = true;
        return false;
    }
    // The old folder is let go of only once the new one is held.
    close(std::exchange(descriptor_, found));
    return true;
}

fs::path DataFolder::defaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "harvelle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/harvelle";
    throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
}

} // namespace platform::desktop
