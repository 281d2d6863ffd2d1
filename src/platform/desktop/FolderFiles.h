#pragma once

#include "platform/Files.h"

#include <cstdint>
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

/// More than any file that comes with the game, or any settings file, needs.
constexpr std::uintmax_t LARGEST_FILE = std::uintmax_t{64} << 20;

/// Opens `file` as open(2) does, with `flags` and without waiting, or gives -1 with errno set. Throws
/// std::runtime_error, before opening it, if it is there and not a regular file.
int openRegularFile(const std::filesystem::path& file, int flags);

/// The whole file; nothing if it is missing or may not be read. Throws std::runtime_error, without waiting,
/// if it is not a regular file (a folder, a pipe, a device) or is larger than `largest` bytes.
std::optional<std::string> readFile(const std::filesystem::path& file, std::uintmax_t largest = LARGEST_FILE);

/// The folder that holds "media", in a build folder or under an install prefix. Throws if there is none.
std::filesystem::path findResources();

} // namespace platform::desktop
