#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace platform::desktop {

/// Sends what this process writes to its standard error into a file, made if need be, while it lives.
class StandardErrorInto {
public:
    explicit StandardErrorInto(const std::filesystem::path& file) {
        const int opened = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(opened, STDERR_FILENO);
        close(opened);
    }
    StandardErrorInto(const StandardErrorInto&) = delete;
    StandardErrorInto& operator=(const StandardErrorInto&) = delete;
    ~StandardErrorInto() {
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }

private:
    int kept_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace platform::desktop
