/*
 * Command objects enter themselves in a shared list as they are constructed, and main makes a
 * subcommand of each, parses the command line and runs the action of the chosen one.
 */
#include "playtest/commands/Command.h"

#include <iostream>

namespace playtest {
namespace {

// The list is built on first use, so a Command constructed during static initialisation finds it
// ready, whatever the order of the source files.
std::vector<const Command*>& commands() {
    static std::vector<const Command*> all;
    return all;
}

} // namespace

Command::Command(const char* name, const char* description, Action (*define)(CLI::App&)) noexcept
    : name(name), description(description), define(define) {
    // The list keeps a bare pointer, so a Command must live until main has gone through the list.
    commands().push_back(this);
}

} // namespace playtest

int main(int argc, char** argv) {
    // It stands outside the try block so that the handler can still name the seed of a failed run.
    std::uint64_t seed = 1;
    try {
        CLI::App app("Plays Harvelle on a stepped clock. Results are JSON, one object a line.", "playtest");
        app.require_subcommand(1);
        for (const playtest::Command* command : playtest::commands()) {
            CLI::App& options = *app.add_subcommand(command->name, command->description);
            options.add_option("--seed", seed, "The same seed gives the same game")->capture_default_str();
            // The seed is captured by reference because it gets its value during parsing, after
            // this line has run.
            options.callback([action = command->define(options), &seed] { action(seed); });
        }
        CLI11_PARSE(app, argc, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: seed " << seed << ": " << error.what() << '\n';
        return 1;
    }
}
