/*
 * Feeds a file or standard input, line by line, to one Script, and stops at the first step that
 * throws, putting its line number and text in the Failure.
 */
#include "playtest/Script.h"
#include "playtest/commands/Command.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

namespace playtest {
namespace {

void run(std::istream& input, std::uint64_t& seed) {
    Script script(std::cout, seed);
    int number = 0;
    for (std::string line; std::getline(input, line);) {
        ++number;
        try {
            script.execute(line);
        } catch (const std::exception& error) {
            // The script is gone once the throw leaves this function, so its seed is handed back
            // first.
            seed = script.seed();
            throw Failure(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

Command::Action define(CLI::App& options) {
    const CLI::Option* file = options.add_option("FILE", "One step a line; - for standard input")->required();
    return [file](std::uint64_t& seed) {
        const auto name = file->as<std::string>();
        if (name == "-")
            return run(std::cin, seed);
        std::ifstream input(name);
        // On some systems a directory opens as a stream without error, so the stream's state alone
        // would not tell.
        if (!input || std::filesystem::is_directory(name))
            throw Failure("cannot read " + name);
        run(input, seed);
    };
}

const Command RUN("run", "Carry out a script of steps", define);

} // namespace
} // namespace playtest
