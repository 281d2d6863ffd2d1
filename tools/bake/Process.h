#pragma once

#include <string>
#include <vector>

namespace bake {

using Words = std::vector<std::string>;

/// Splits at white space.
Words wordsOf(const std::string& text);

Words operator+(Words head, const Words& tail);

/// Runs a program, without a shell, and returns what it printed. Throws that text if it fails.
std::string run(const Words& command);

} // namespace bake
