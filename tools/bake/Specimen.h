#pragma once

#include "BitmapFont.h"

#include <set>

namespace bake {

using CharacterPairs = std::set<std::pair<char32_t, char32_t>>;

/// The characters that stand side by side in the texts of a language file (";KEY|TEXT|"). A "#" breaks the
/// line and a "{0}" stands for a number or a name, so neither makes a pair.
CharacterPairs neighboursIn(const std::string& languageFile);

/// How far apart the letters of a pair are read: the clear pixels between their top coats.
double faceGap(const PaintedFont& font, char32_t first, char32_t second);

/// Lines of text set as the game sets them, each letter over the one before, on a background.
Image setText(const PaintedFont& font, const std::vector<std::string>& lines, const std::string& background);

/// The `count` closest pairs, `perLine` to a line and a space between them.
std::vector<std::string> closestPairs(const PaintedFont& font, const CharacterPairs& pairs, int count,
                                      int perLine);

} // namespace bake
