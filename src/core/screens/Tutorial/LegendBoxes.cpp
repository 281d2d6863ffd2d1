/*
 * Builds two explanatory boards out of fixed layouts. One stacks a row of picture and text per
 * booster. The other reads like a list of sums: the pieces to match on the left, an equals sign,
 * and the special piece they make on the right. Its pieces are all drawn by addPiece, at the size
 * the caller asks for.
 */
#include "core/screens/Tutorial/LegendBoxes.h"

#include "core/entities/Booster.h"
#include "core/particles/Sparkling.h"
#include "core/ui/LegendRow.h"
#include "core/util/Language.h"

namespace harvelle {
namespace {

constexpr std::pair<BoosterType, std::string_view> BOOSTER_ROWS[] = {
    {BOOSTER_SICKLE, "SICKLE_DISC"},   {BOOSTER_TRACTOR, "TROCTOR_DISC"},
    {BOOSTER_TORNADO, "TORNADO_DISC"}, {BOOSTER_WATERING_CAN, "WATERINGCAN_DISC"},
    {BOOSTER_GIFT, "GIFTBOX_DISC"},
};

constexpr std::string_view VEGETABLE = "item2_idle_04";
constexpr double PIECE_SIZE = 76;
constexpr double SMALL_PIECE_SIZE = 52; ///< three of them fit above each other in a row
constexpr double RESULT_SIZE = 96;

} // namespace

LegendBox::LegendBox()
    : RopeBox(
          "menue_field_01", true, [] {}, Language::getString("TUTORIAL_BUTTON")) {
    animateIn(0, true);
}

TutorialBooster::TutorialBooster() {
    for (const auto& [type, descriptionKey] : BOOSTER_ROWS) {
        auto& row = add<LegendRow>(Booster::picture(type), Language::getString(descriptionKey));
        // The enum value sets the height, not the order of the table: with rows 100 high, type 2
        // lies at 214.
        row.setPosition({board().center().x, (row.height() + 12) * int{type} - 10});
    }
}

TutorialSpecialItems::TutorialSpecialItems() {
    constexpr double LEFT = 140;
    constexpr double RIGHT = 680;
    constexpr double ROWS[] = {92, 224, 356, 464};
    for (const double y : ROWS)
        addLabel("=", Rect::around({560, y}, {100, 100}), Fonts::brown(60));

    addLine(4, {LEFT, ROWS[0]});
    addSparklingPiece({RIGHT, ROWS[0]}, RESULT_SIZE);

    // The arm leaves the middle cell in the first shape and the bottom cell in the second, which
    // gives a T and an L.
    addCorner(0, {LEFT - 12, ROWS[1]});
    addCorner(1, {LEFT + 212, ROWS[1]});
    addPiece("wheel_2", {RIGHT, ROWS[1]}, RESULT_SIZE);

    addLine(5, {LEFT, ROWS[2]});
    addPiece("horseshoe", {RIGHT, ROWS[2]}, RESULT_SIZE);

    // The slots 0 to 4 are centred at x 140, 216, 292, 368 and 444, like the pieces of a line of
    // five.
    const auto slot = [&](int n) { return Point{LEFT + n * PIECE_SIZE, ROWS[3]}; };
    addSparklingPiece(slot(0), PIECE_SIZE);
    addImage("swap", slot(1), Anchor::center);
    addPiece("wheel_3", slot(2), PIECE_SIZE);
    addImage("swap", slot(3), Anchor::center);
    addPiece("horseshoe", slot(4), PIECE_SIZE);
    addPiece("horseshoeSpinning", {RIGHT, ROWS[3]}, RESULT_SIZE);
}

BrisklaneSprite& TutorialSpecialItems::addPiece(std::string_view texture, Point at, double size) {
    constexpr double TILE_SIZE = 110;
    auto& tile = add<BrisklaneSprite>();
    tile.addImage("tut_bg", {}, Anchor::center).scaleToWidth(TILE_SIZE);
    tile.addImage(texture, {}, Anchor::center);
    // Background and picture are laid out for a tile of 110 and scaled together: a size of 76
    // gives about 0.69.
    tile.setScale(size / TILE_SIZE);
    tile.setPosition(at);
    return tile;
}

void TutorialSpecialItems::addSparklingPiece(Point at, double size) {
    addPiece(VEGETABLE, at, size).add<Sparkling>();
}

void TutorialSpecialItems::addLine(int length, Point start) {
    for (int i = 0; i < length; ++i)
        addPiece(VEGETABLE, start + Point{i * PIECE_SIZE, 0}, PIECE_SIZE);
}

void TutorialSpecialItems::addCorner(int armRow, Point middle) {
    const double arm = armRow;
    // For the second corner, with its middle at (352, 224), the arm lies at (404, 276) and (456,
    // 276).
    for (const Point cell : {Point{0, -1}, Point{0, 0}, Point{0, 1}, Point{1, arm}, Point{2, arm}})
        addPiece(VEGETABLE, middle + cell * SMALL_PIECE_SIZE, SMALL_PIECE_SIZE);
}

} // namespace harvelle
