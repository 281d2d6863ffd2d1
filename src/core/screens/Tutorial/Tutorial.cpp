/*
 * Lays a lesson over the board and takes it away again. The constructor locks the pieces, unlocks
 * those of the lesson, paints a dark sheet with holes into a render texture and sends farmer and
 * bubble in from outside the stage. The positions of the holes decide where the bubble stops.
 * animateOUT sends both back, fades the sheet and unlocks every piece.
 */
#include "core/screens/Tutorial/Tutorial.h"

#include "core/objects/Item.h"
#include "core/objects/Tile.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"
#include "display/RenderTexture.h"

#include <algorithm>
#include <utility>

namespace harvelle {
namespace {

constexpr Seconds FLY_TIME = 0.5s;
constexpr double BUBBLE_Y = 20;

/// The bubble hangs at the top of the stage, or below the holes when it would hide one there.
double bubbleY(double height, const std::vector<Rect>& holes) {
    // True without holes, so the maximum below is never taken of an empty list. For a bubble 200
    // high, a hole from 150 to 260 moves it to 280, or less if it would leave the stage.
    if (std::ranges::none_of(holes, [&](const Rect& hole) { return hole.y < height; }))
        return BUBBLE_Y;
    const double belowHoles = std::ranges::max(holes, {}, &Rect::bottom).bottom() + BUBBLE_Y;
    return std::min(belowHoles, Constants::STAGE_HEIGHT - height);
}

} // namespace

Tutorial::Tutorial(const Grid<Tile*>& tiles, const Lesson& lesson)
    : tiles_(tiles), render_(add<display::RenderTexture>(Util::stageRect().size())),
      farmer_(addImage("farmer", {0, Constants::STAGE_HEIGHT}, Anchor::bottomLeft)),
      textBox_(add<BrisklaneSprite>()) {
    // Everything is locked before the usable pieces are freed; the other order would lock those
    // too.
    setPiecesTouchable(false);
    for (const FileCell cell : lesson.usable) {
        if (Item* item = tileAt(cell).item())
            item->setTouchable(true);
    }
    const std::vector<Rect> holes = dimAllBut(lesson.holes);

    // Mirrored, the farmer reaches left from his x, so he starts out of sight at 0 and stands at
    // the edge when x equals his width.
    farmer_.setScaleX(-1);
    farmer_.setTouchable(false);
    farmer_.tween(FLY_TIME).to(Prop::x, farmer_.width());

    fillTextBox(lesson);
    textBox_.setPosition({farmer_.width() - 50, -textBox_.height()});
    textBox_.tween(FLY_TIME).to(Prop::y, bubbleY(textBox_.height(), holes));
}

Tile& Tutorial::tileAt(FileCell cell) const {
    return *tiles_[Constants::FIRST_VISIBLE_ROW + cell.row][cell.column];
}

std::vector<Rect> Tutorial::dimAllBut(std::span<const FileCell> holes) {
    render_.setTouchable(false);
    const auto sheet = std::make_shared<Quad>(Util::stageRect().size(), Color{0x555555});
    sheet->setAlpha(0.8);
    draw(sheet);

    std::vector<Rect> areas;
    for (const FileCell cell : holes) {
        const Rect area = tileAt(cell).globalBounds();
        const auto hole = std::make_shared<Quad>(area.size());
        hole->setPosition(area.at(Anchor::topLeft));
        // Erasing takes out what is already drawn, so the sheet has to be drawn before the holes.
        hole->setBlendMode(BlendMode::erase);
        draw(hole);
        areas.push_back(area);
    }
    return areas;
}

void Tutorial::fillTextBox(const Lesson& lesson) {
    const Rect bubble = textBox_.addImage("blase").bounds();
    textBox_.addLabel(lesson.text, {56, 12, bubble.width - 96, bubble.height - 30}, Fonts::brown(44));
    if (lesson.closeButton)
        textBox_.addButton("close_button", [this] { animateOUT(); })
            .place({bubble.right() + 15, 0}, Anchor::top);
}

void Tutorial::draw(std::shared_ptr<Node> node) {
    render_.draw(std::move(node));
}

Rect Tutorial::drawExhibit(std::string_view texture, double scale) {
    const auto exhibit = std::make_shared<BrisklaneSprite>();
    const Point center = Util::stageRect().at({0.55, 0.6});
    const Rect plate = exhibit->addImage("tut_bg", center, Anchor::center).bounds();
    exhibit->addImage(texture, center, Anchor::center).setScale(scale);
    draw(exhibit);
    return plate;
}

void Tutorial::animateOUT() {
    if (std::exchange(ending_, true))
        return;
    playSound("close_button_op1");
    setPiecesTouchable(true);
    setTouchable(false);
    // The fly-in may still be running and would pull against the way out.
    farmer_.stopTweens();
    farmer_.tween(FLY_TIME).to(Prop::x, -farmer_.width());
    textBox_.stopTweens();
    textBox_.tween(FLY_TIME).to(Prop::y, -textBox_.height());
    // All three tweens last FLY_TIME, so the overlay is disposed of when farmer and bubble have
    // finished flying out.
    tween(render_, FLY_TIME).fadeTo(0).then([this] { dispose(); });
}

void Tutorial::setPiecesTouchable(bool touchable) {
    for (const auto& row : tiles_) {
        for (const Tile* tile : row) {
            if (Item* item = tile->item())
                item->setTouchable(touchable);
        }
    }
}

} // namespace harvelle
