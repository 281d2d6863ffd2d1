#pragma once

#include "platform/System.h"

#include <filesystem>
#include <fstream>

namespace platform::desktop {

/// A log of bounded size: a full file becomes "NAME.old", in place of the one before. Lines that cannot be
/// written are dropped.
class FileLog : public LogSink {
public:
    explicit FileLog(std::filesystem::path file, std::uintmax_t maxBytes = 500'000);

    bool enabled() const override { return stream_.is_open(); }
    void write(std::string_view line) override;

private:
    void startAfresh();

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t bytes_ = 0;
    std::ofstream stream_;
};

/// The log on standard error.
class ConsoleLog : public LogSink {
public:
    bool enabled() const override { return true; }
    void write(std::string_view line) override;
};

} // namespace platform::desktop
