#pragma once

#include "playtest/Driver.h"

#include <iosfwd>

namespace playtest {

/// Carries out the steps of `playtest run`, each as it comes, so that another program can play through a
/// pipe.
class Script {
public:
    /// States are printed to `output`.
    Script(std::ostream& output, std::uint64_t seed);

    /// Blank lines and those that begin with "#" are passed over.
    void execute(const std::string& line);

    std::uint64_t seed() const { return options_.device.seed; }

private:
    void startDrawing();

    std::ostream& output_;
    Options options_;
    std::optional<Driver> game_;
    std::vector<std::string> played_;
};

} // namespace playtest
