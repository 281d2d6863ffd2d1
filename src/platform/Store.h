#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// A persistent key-value store. Reading is served from memory; a write is on the device when it returns.
/// A write that fails is logged, stays in memory and is tried again with the next one.
class Store {
public:
    virtual ~Store() = default;

    /// The value under a key; null when there is none.
    virtual const nlohmann::json& get(const std::string& key) const = 0;
    virtual void set(const std::string& key, nlohmann::json value) = 0;

    /// Runs `writes` so that a crash keeps either all that it sets or nothing. Transactions may nest.
    virtual void transaction(const std::function<void()>& writes) = 0;
};

/// Why a store cannot keep its values on the device.
enum class SaveTrouble {
    diskFull,
    readOnly,
    /// The folder that should hold the file is gone, or the file is a link that leads nowhere.
    folderMissing,
    /// Anything else the device refused.
    refused,
    /// Another program holds the file, and has not let go of it in time.
    busy,
    /// The file's path is longer than the device can open.
    pathTooLong,
    /// A file has taken the place of the folder.
    notAFolder,
    /// The folder went away during the run, and another copy of the game has started in the one made again.
    anotherCopy,
    /// A saved game that this run did not start with has turned up at the path, and is left alone.
    turnedUp,
};

/// A store whose latest values are only in memory.
struct Unsaved {
    std::string file;
    SaveTrouble why;
    /// False where no write is tried again before the next start: a file that could not be read is in the
    /// way, and is left as it is.
    bool retrying = true;

    friend bool operator==(const Unsaved&, const Unsaved&) = default;
};

class Stores {
public:
    virtual ~Stores() = default;

    /// The store of that name, made empty on first use. It lives as long as this object.
    virtual Store& open(const std::string& name) = 0;

    /// Where a store that could not be read is kept now, for telling the player. As a rule there is none.
    virtual std::optional<std::string> unreadableFile() const { return {}; }

    /// A store whose last write failed, and why; nothing once every store has written what it holds. As a
    /// rule there is none.
    virtual std::optional<Unsaved> unsaved() const { return {}; }

    /// Where a store whose file was deleted or moved away during the run has since written all it holds
    /// anew. As a rule there is none.
    virtual std::optional<std::string> remadeFile() const { return {}; }
};

} // namespace platform
