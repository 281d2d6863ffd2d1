/*
 * Reads, writes and lists files for the other tools, and reports failures as exceptions.
 */
#include "Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    // An empty file sets the fail bit of `content`, which does not matter here: the result is an
    // empty string.
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
    // A bare file name has no parent path; absolute() gives it one.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // Without the flush, a full disk might go unnoticed until the destructor, which reports
    // nothing.
    if (!(out << content << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

Paths filesIn(const fs::path& folder, std::string_view extension) {
    Paths files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
                files.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting keeps results the same from run to run.
    std::ranges::sort(files);
    return files;
}

Paths foldersIn(const fs::path& folder) {
    Paths folders;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_directory())
                folders.push_back(entry.path());
    std::ranges::sort(folders);
    return folders;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "harvelle-bake-XXXXXX";
    // mkdtemp() writes the real name over the X's in `pattern`.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace bake
