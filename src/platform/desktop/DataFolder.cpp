#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::desktop {

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& path) : path_(path.empty() ? path : absolute(path)) {
    std::error_code error;
    create_directories(path_, error);
    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "cannot use the data folder " + path_.string());

    // A file system without locks is no reason to refuse to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("another copy is already running on the data folder " + path_.string());
    }
}

DataFolder::~DataFolder() {
    close(descriptor_);
}

fs::path DataFolder::defaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "harvelle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/harvelle";
    throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
}

} // namespace platform::desktop
