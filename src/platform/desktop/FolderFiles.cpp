#include "platform/desktop/FolderFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform::desktop {

namespace fs = std::filesystem;

std::optional<std::string> FolderFiles::read(const std::string& path) const {
    return readFile(root_ / path);
}

std::vector<std::string> FolderFiles::list(const std::string& folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_ / folder, error))
        if (entry.is_regular_file(error))
            paths.push_back(folder / entry.path().filename());
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || fs::is_directory(file, error))
        return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

fs::path findResources() {
    fs::path resources = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/harvelle";
    std::error_code error;
    if (!fs::is_directory(resources / "media", error) || fs::is_empty(resources / "media", error))
        throw std::runtime_error("the media are missing from " + (resources / "media").string());
    return resources;
}

} // namespace platform::desktop
