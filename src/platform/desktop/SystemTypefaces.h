#pragma once

#include "platform/Typefaces.h"

#include <map>
#include <memory>

namespace platform::desktop {

/// The installed typefaces, found by fontconfig and drawn by FreeType. A character that a typeface lacks is
/// taken from the most similar one that has it. Nothing is loaded until the first is asked for.
class SystemTypefaces : public Typefaces {
public:
    Typeface& find(const std::string& family, bool bold) override;

private:
    std::map<std::pair<std::string, bool>, std::unique_ptr<Typeface>> typefaces_;
};

} // namespace platform::desktop
