#include "platform/desktop/FileLog.h"

#include <iostream>

namespace platform::desktop {

FileLog::FileLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes), stream_(file_, std::ios::app) {
    std::error_code error;
    if (const std::uintmax_t size = file_size(file_, error); !error)
        bytes_ = size;
}

void FileLog::write(std::string_view line) {
    line = line.substr(0, maxBytes_ - 1);
    if (bytes_ + line.size() + 1 > maxBytes_)
        startAfresh();
    bytes_ += line.size() + 1;
    // A disk that was full may have room again.
    stream_.clear();
    stream_ << line << '\n' << std::flush;
}

void FileLog::startAfresh() {
    stream_.close();
    std::error_code ignored;
    rename(file_, file_.string() + ".old", ignored);
    stream_.open(file_, std::ios::trunc);
    bytes_ = 0;
}

void ConsoleLog::write(std::string_view line) {
    std::cerr << line << '\n';
}

} // namespace platform::desktop
