/*
 * Shows a level on the map and leads to its pregame board. A button starts hidden; setOn pops it
 * up in gray, setDone gives it its colours, and setStars lights the stars. A tap needs a life, and
 * then announces the choice, changes the screen and sets up PreGame for the level, in that order.
 */
#include "core/screens/mapscreen/LevelButton.h"

#include "Assets.h"
#include "Fonts.h"
#include "core/entities/Level.h"
#include "core/events/NavigationEvent.h"
#include "core/screens/PreGame.h"
#include "core/screens/mapscreen/FBShield.h"
#include "core/ui/HUD.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

namespace harvelle {

LevelButton::LevelButton(int nr) : LevelButton(nr, "farm_map_lvl") {
    addStars();
    addLabel(std::to_string(nr), Rect::around({-2, -25}, {60, 60}), Fonts::white(50));
}

// On its own, this gives a button with neither stars nor a number.
LevelButton::LevelButton(int nr, std::string_view face)
    : lvlNr_(nr), face_(addButton(face, [this] { onClick(); })) {
    face_.alignPivot();
    add<FBShield>().place({0, -50}, Anchor::center);
    setScale(Util::narrowStageScale());
    setVisible(false);
}

void LevelButton::addStars() {
    auto& row = add<BrisklaneSprite>();
    row.setTouchable(false);
    row.setScale(0.85); // where the path is crowded, they must keep off the next button's number

    // Below a standard face, whichever face this button has; the middle one hangs lower.
    const double faceHeight = Assets::getTexture("farm_map_lvl").height();
    const double step = Assets::getTexture("star_ingame_gray").width();
    for (int i = 0; i < Level::MAX_STARS; ++i) {
        // The stars stand at -step, 0 and step. With a face 100 high, the outer ones start at 30
        // and the middle one at 40.
        const Point top{(i - 1) * step, (i == 1 ? 0.4 : 0.3) * faceHeight};
        row.addImage("star_ingame_gray", top, Anchor::top);
        // The coloured star lies over the gray one, and only it is kept in stars_, so hiding it
        // brings out the gray.
        stars_.push_back(&row.addImage("star_ingame_" + std::to_string(i + 1), top, Anchor::top));
    }
}

// Acts only on a button that is still hidden, so a done one does not turn gray again.
void LevelButton::setOn() {
    if (status_ != Status::hide)
        return;
    status_ = Status::on;
    setVisible(true);
    face_.setFilter(Filter::gray);
    setScale(0);
    tween(0.5s, Transition::easeOutBack).scaleTo(Util::narrowStageScale());
}

void LevelButton::setDone() {
    status_ = Status::done;
    setVisible(true);
    face_.setFilter(Filter::none);
}

// With a count of 2 the tests are 2 > 0, 1 > 0 and 0 > 0, so the first two stars show.
void LevelButton::setStars(int count) {
    for (Image* star : stars_)
        star->setVisible(count-- > 0);
}

void LevelButton::onClick() {
    playSound("click");
    // Without a life the tap ends at the HUD, and no event is dispatched.
    if (SharedUtil::loadLives() <= 0) {
        HUD::getHUDInstance().onLivesBoxPlus();
        return;
    }
    dispatch(CHOSEN);
    dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_PREGAME});
    openPreLevelBoard();
}

void LevelButton::openPreLevelBoard() {
    PreGame::getInstance().initialize(lvlNr_);
}

} // namespace harvelle
