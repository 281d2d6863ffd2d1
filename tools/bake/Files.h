#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;

/// A source that cannot be baked. The message begins with the file's name.
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& source, const std::string& problem)
        : std::runtime_error(source.string() + ": " + problem) {}
};

/// Returns what `work` returns, and turns a failure that names no file yet into one that names `source`.
template <class Work>
auto blaming(const fs::path& source, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(source, error.what());
    }
}

std::string readFile(const fs::path& file);

/// Creates the file's folder if need be.
void writeFile(const fs::path& file, std::string_view content);

/// The files in and below `folder`, sorted, optionally of one extension only. A missing folder has none.
Paths filesIn(const fs::path& folder, std::string_view extension = {});

/// The folders directly in `folder`, sorted.
Paths foldersIn(const fs::path& folder);

/// A temporary folder that is removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path operator/(const fs::path& name) const { return path_ / name; }

private:
    fs::path path_;
};

} // namespace bake
