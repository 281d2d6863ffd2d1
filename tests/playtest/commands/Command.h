#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>

namespace playtest {

/// A command of the program. Each has a file in this folder, which adds it by defining one of these.
struct Command {
    /// Does the work with the seed given as --seed. It fails by throwing, and `seed` is then reported.
    using Action = std::function<void(std::uint64_t& seed)>;

    /// `define` declares the command's own options.
    Command(const char* name, const char* description, Action (*define)(CLI::App&)) noexcept;

    const char* name;
    const char* description;
    Action (*define)(CLI::App&);
};

} // namespace playtest
