#pragma once

#include "platform/Store.h"

#include <filesystem>
#include <map>
#include <memory>

namespace platform::desktop {

class DeviceStore;

/// One SQLite file a store, "NAME.db", with the values as JSON. Opening never fails: a file that cannot be
/// read is set aside as "NAME.unreadable-N.db", or left alone if it cannot be moved, and the store starts
/// empty. A file that is deleted or moved away while the game runs is written anew, whole, at the next save.
class SqliteStores : public Stores {
public:
    /// Gets one line for each thing that goes wrong.
    using Report = std::function<void(const std::string&)>;
    /// Is told each time a save begins to wait for another program to let go of its file.
    using Waiting = std::function<void()>;
    /// Is asked, once the folder of a file that went away is there again, before anything is written in it:
    /// whether this copy of the game may have that folder. Where it may not, another copy has started in it
    /// and keeps its own progress there, and the store saves nothing more until the next start.
    using Reclaim = std::function<bool()>;

    SqliteStores(std::filesystem::path folder, Report report, Waiting waiting = {}, Reclaim reclaim = {});
    ~SqliteStores() override;

    Store& open(const std::string& name) override;
    std::optional<std::string> unreadableFile() const override { return unreadableFile_; }
    std::optional<Unsaved> unsaved() const override;
    std::optional<std::string> remadeFile() const override;

private:
    std::unique_ptr<DeviceStore> load(const std::string& name);

    std::filesystem::path folder_;
    Report report_;
    Waiting waiting_;
    Reclaim reclaim_;
    std::map<std::string, std::unique_ptr<DeviceStore>> stores_;
    std::optional<std::string> unreadableFile_;
};

} // namespace platform::desktop
