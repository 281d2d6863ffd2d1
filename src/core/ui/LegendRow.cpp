/*
 * Lays a plate, a picture and a text side by side, each measured from the plate's bounds.
 */
#include "core/ui/LegendRow.h"

namespace harvelle {

LegendRow::LegendRow(std::string_view picture, std::string description) {
    const Rect plate = addImage("menue_box_04", {}, Anchor::center).bounds();
    addImage(picture, {plate.x + 60, 0}, Anchor::center).scaleToHeight(plate.height - 6);
    addLabel(std::move(description), {plate.x + 120, plate.y + 8, plate.width - 144, plate.height - 16},
             Fonts::brown(30, HAlign::left));
}

} // namespace harvelle
