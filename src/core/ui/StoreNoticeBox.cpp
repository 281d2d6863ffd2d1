#include "core/ui/StoreNoticeBox.h"

#include "Fonts.h"

#include <filesystem>

namespace harvelle {

StoreNoticeBox::StoreNoticeBox(const std::string& message, const std::string& file)
    : RopeBox("popup_booster", true) {
    const double width = board().width - 140;
    addLabel(message, {70, 55, width, 190}, Fonts::brown(36));

    // In a typeface, since a path may hold any character.
    const std::filesystem::path path(file);
    addLabel(path.parent_path().string() + "/\n" + path.filename().string(), {70, 260, width, 100},
             {"Verdana", 24, 0x5A3414});
    animateIn(0, true);
}

} // namespace harvelle
