#pragma once

#include "support/TemporaryFolder.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <vector>

namespace support {

/// One of the programs that were built beside the tests.
std::string builtProgram(const std::string& name);

/// Asks again and again, for up to a minute of real time.
bool eventually(const std::function<bool()>& condition);

/// Another program, with its output caught. It is ended with this object.
class Process {
public:
    /// Runs `env` with these arguments, so they may begin with its options and NAME=VALUE.
    explicit Process(std::vector<std::string> arguments);
    ~Process();

    std::string output() const;
    std::string errors() const;
    void signal(int number) const;
    pid_t id() const { return id_; }

    /// Waits for the end. Nothing if that does not come, or comes by a signal.
    std::optional<int> exitCode();

private:
    TemporaryFolder streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

} // namespace support
