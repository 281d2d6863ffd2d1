#pragma once

#include "core/entities/Level.h"

#include <memory>
#include <string_view>

namespace harvelle {

/// Reads level files.
class LevelController {
public:
    /// A fresh record, good for one play. Null when the file is missing, or broken; a broken one is logged.
    static std::shared_ptr<Level> getLevel(int id, bool isBonusLevel = false);

    /// Throws std::runtime_error with the reason when the text is not a level that can be played.
    static Level parse(int id, std::string_view xml);
};

} // namespace harvelle
