#pragma once

#include "platform/System.h"

#include <filesystem>
#include <string>

namespace platform::desktop {

/// A log of bounded size: a full file becomes "NAME.old", in place of the one before. Lines that cannot be
/// written are dropped. Only a regular file, or a new one, is written to: a pipe or a device in its place is
/// never opened, and the log is then disabled.
class FileLog : public LogSink {
public:
    explicit FileLog(std::filesystem::path file, std::uintmax_t maxBytes = 500'000);
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;
    ~FileLog() override;

    bool enabled() const override { return descriptor_ >= 0; }
    void write(std::string_view line) override;

    /// Goes on in the file now at the path, where that is not the one written to, as when its folder has
    /// been made again during the run; the first line there is `why`.
    void followPath(std::string_view why);

    /// Why the file could not be opened, the last time that it could not.
    const std::string& trouble() const { return trouble_; }

private:
    void open(int flags);
    void startAfresh();

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t bytes_ = 0;
    int descriptor_ = -1;
    /// Whether the file could be opened at the start; a run that was told it keeps no log keeps none.
    bool kept_ = false;
    std::string trouble_;
};

/// The log on standard error.
class ConsoleLog : public LogSink {
public:
    bool enabled() const override { return true; }
    void write(std::string_view line) override;
};

} // namespace platform::desktop
