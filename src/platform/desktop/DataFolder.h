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

    /// After the folder has gone from its path during the run and been made again there: holds the new one
    /// in place of the old, as a start does. False where it cannot, for another copy of the game has
    /// started in it meanwhile; that copy has the folder for the rest of this run. Throws if the folder at
    /// the path cannot be opened.
    bool holdAgain();

    /// The game's place in the user's XDG data folder.
    static std::filesystem::path defaultPath();

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    bool lost_ = false;
};

} // namespace platform::desktop
