#include "core/screens/Tutorial/TutorialUseBooster.h"

#include "Assets.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/util/Util.h"

#include <cmath>

namespace harvelle {
namespace {

constexpr double ARROW_SCALE = 1.5;

/// The parts of "tut_arrow" along its length, in the picture's units: the rounded tail, the straight shaft,
/// which stretches to any length, and the head. Its tip is near the picture's right edge.
constexpr double TAIL_END = 20;
constexpr double HEAD_START = 90;
constexpr double TIP = 157;
constexpr double AXIS_Y = 38;

/// The round part of a booster button, where its picture is, in the button's units.
constexpr Point DISC_CENTRE{49, 48};

/// How far from the disc's centre the tip stops: on its wooden rim, clear of the booster's picture.
constexpr double TIP_RADIUS = 44;

/// Where the arrow's picture has its top-left corner: at the plate's right edge, this far above its middle.
constexpr double TAIL_RISE = 30;

/// The arrow lying along the x axis with its top-left corner on the origin, its tip `length` along from it.
struct StretchedArrow {
    std::shared_ptr<Sprite> sprite;
    Point tip; ///< in the sprite's own units
};

StretchedArrow stretchedArrow(double length) {
    const Texture picture = Assets::getTexture("tut_arrow");
    const double height = picture.height();
    const double shaft = std::max(0.0, length / ARROW_SCALE - (TAIL_END + TIP - HEAD_START));
    auto arrow = std::make_shared<Sprite>();
    double x = 0;
    for (const auto& [from, to, stretch] : {std::tuple{0.0, TAIL_END, 1.0},
                                            {TAIL_END, HEAD_START, shaft / (HEAD_START - TAIL_END)},
                                            {HEAD_START, picture.width(), 1.0}}) {
        auto& part = arrow->add<Image>(picture.region({from, 0, to - from, height}));
        part.setPosition({x, 0});
        part.setScaleX(ARROW_SCALE * stretch);
        part.setScaleY(ARROW_SCALE);
        x += part.width();
    }
    return {arrow, {x - (picture.width() - TIP) * ARROW_SCALE, AXIS_Y * ARROW_SCALE}};
}

} // namespace

TutorialUseBooster::TutorialUseBooster(const Grid<Tile*>& tiles, std::string text, BoosterInGame& button)
    : Tutorial(tiles, {std::move(text)}) {
    Booster booster = button.booster();
    if (booster.inventory() < Util::BOOSTER_START_AMOUNT) {
        booster.setInventory(Util::BOOSTER_START_AMOUNT);
        button.updateAmount();
    }

    const auto hole = Assets::getImage("booster_button_05");
    hole->setPosition(button.localToGlobal({}));
    hole->setBlendMode(BlendMode::erase);
    draw(hole);

    // The arrow runs from the plate towards the middle of the button's disc and ends on its rim, however
    // far the column stands from the plate on a wide screen. Its picture's top-left corner stays put, so it
    // turns until its middle line, which lies below that corner, runs through the disc's centre.
    const Rect plate = drawExhibit(Booster::picture(booster.type()), 1.5);
    const Point corner{plate.right(), plate.center().y - TAIL_RISE};
    const Point way = button.localToGlobal(DISC_CENTRE) - corner;
    const double distance = std::hypot(way.x, way.y);
    const double belowCorner = AXIS_Y * ARROW_SCALE;
    const double turn = std::atan2(way.y, way.x) - std::asin(std::min(1.0, belowCorner / distance));
    const double reach = std::sqrt(std::max(0.0, distance * distance - belowCorner * belowCorner));
    const auto [arrow, tip] = stretchedArrow(reach - TIP_RADIUS);
    arrow->setRotation(turn);
    arrow->setPosition(corner);
    draw(arrow);
    // Taken from the arrow as it was drawn, so that a test of it sees what the player sees.
    arrowTip_ = arrow->localToGlobal(tip);
}

} // namespace harvelle
