#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The files that come with the application, by paths such as "media/levels/level1.xml". Safe on any thread.
class Files {
public:
    virtual ~Files() = default;

    /// The whole file, or nothing if it is missing or cannot be read. Throws std::runtime_error, in one line
    /// and at once, for a path that is not a regular file or far larger than any media file.
    virtual std::optional<std::string> read(const std::string& path) const = 0;

    /// The paths of the files directly in a folder, in name order.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
};

} // namespace platform
