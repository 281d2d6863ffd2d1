/*
 * Slides a board in from above the stage and out again, and keeps a global count of open boards in
 * step. Every way in or out goes through setOpen, which also switches touch. An exit halts a slide
 * under way, and once the board is out it is hidden before the follow-up runs.
 */
#include "core/screens/LevelScreen.h"

#include "Game.h"
#include "core/entities/Level.h"
#include "core/ui/TitleRibbon.h"
#include "core/util/Language.h"
#include "core/util/SoundManager.h"

namespace harvelle {
namespace {

constexpr double BOARD_TOP = 117;
constexpr double OUT_Y = -Constants::STAGE_HEIGHT;

} // namespace

LevelScreen::LevelScreen(const std::string& closeSound)
    : board_(add<RopeBox>("menue_field_01")), title_(board_.add<TitleRibbon>(board_.board())) {
    Button& closeButton = board_.addButton("close_button", [this, closeSound] {
        playSound(closeSound);
        close();
    });
    closeButton.place(board_.board().at(Anchor::topRight), Anchor::topRight);

    board_.centerHorizontally();
    board_.setY(BOARD_TOP);
    setVisible(false);
}

void LevelScreen::disposeTemporarily() {
    stopTweens();
    setOpen(false);
    setVisible(false);
    setAlpha(1);
}

void LevelScreen::setTitle(const Level& level) {
    title_.setText(level.isBonusLevel() ? Language::getString("BONUS_LEVEL")
                                        : Language::getString("LEVEL") + " " + std::to_string(level.levelId));
}

void LevelScreen::slideIn(Seconds duration) {
    // Restores the alpha that fadeOut took away, and stops an exit whose end would hide the board
    // again.
    disposeTemporarily();
    setOpen(true);
    setVisible(true);
    setY(OUT_Y);
    tween(duration, Transition::easeInOutBack).to(Prop::y, 0);
}

void LevelScreen::slideOut(Callback then) {
    leave(Transition::easeInOutBack, std::move(then));
}

Tween& LevelScreen::leave(display::Easing easing, Callback then) {
    stopTweens();
    setOpen(false);
    // The tween is returned so that fadeOut can add its fade to the same movement.
    return tween(0.7s, easing).to(Prop::y, OUT_Y).then([this, then = std::move(then)] {
        setVisible(false);
        then();
    });
}

void LevelScreen::fadeOut() {
    if (visible())
        leave(Transition::easeInBack, [] {}).fadeTo(0);
}

void LevelScreen::close() {
    slideOut([this] { changeScreen(SCREEN_WELCOME); });
}

void LevelScreen::changeScreen(ScreenId id, std::shared_ptr<Level> level) {
    dispatch(NavigationEvent::CHANGE_SCREEN, {id, std::move(level)});
}

void LevelScreen::setOpen(bool open) {
    // Only a change counts: sliding in a board that is already open takes one off and adds one, so
    // the total stays the same.
    if (open != open_)
        Game::openRopeBoxes += open ? 1 : -1;
    open_ = open;
    setTouchable(open);
}

} // namespace harvelle
