#pragma once

#include "platform/Files.h"

#include <filesystem>

namespace platform::desktop {

/// The files under one folder.
class FolderFiles : public Files {
public:
    explicit FolderFiles(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;

private:
    std::filesystem::path root_;
};

/// The whole file; nothing if it is missing, a folder or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// The folder that holds "media", in a build folder or under an install prefix. Throws if there is none.
std::filesystem::path findResources();

} // namespace platform::desktop
