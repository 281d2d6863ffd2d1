#pragma once

#include <filesystem>

namespace platform::desktop {

/// The folder of the stores and the log, held by one process at a time. The lock ends with the process,
/// however that ends, and works in a read-only folder too.
class DataFolder {
public:
    /// Makes the folder if need be. Throws if that fails or another process holds it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }

    /// The game's place in the user's XDG data folder.
    static std::filesystem::path defaultPath();

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
};

} // namespace platform::desktop
