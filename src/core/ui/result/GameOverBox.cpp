/*
 * Shows the missed goal above an area that `setCanPlayOn` fills with either a paid offer or a
 * plain way out. Giving up navigates to the screen after the game, while a successful purchase
 * dispatches `CONTINUE_PLAYING`. The box does not slide itself out on that event, but leaves it to
 * whoever listens. It can be shown again in the same attempt, so whatever depends on the board's
 * state is built anew on each call.
 */
#include "core/ui/result/GameOverBox.h"

#include "core/events/FarmEvents.h"
#include "core/events/NavigationEvent.h"
#include "core/ui/GoalRow.h"
#include "core/ui/HUD.h"
#include "core/ui/shop/ArticleFactory.h"
#include "core/util/Language.h"
#include "core/util/SoundManager.h"
#include "core/util/VerezTracker.h"

namespace harvelle {
namespace {

constexpr std::string_view CONTINUE_ARTICLE = ArticleFactory::GAMEOVER_MOVES_TIME;

} // namespace

GameOverBox::GameOverBox(std::shared_ptr<Level> level)
    : SlidingBoard("popup_big"), level_(std::move(level)),
      headline_(addLabel("", {100, 60, board().width - 200, 70}, Fonts::brown(50))),
      choice_(add<BrisklaneSprite>()) {
    addCloseButton([this] { giveUp(); });
    addGoal();
}

void GameOverBox::setCanPlayOn(bool canPlayOn) {
    // Only a timed level that can go on has run out of time; without a possible move, even a timed
    // level reports that the moves are out.
    headline_.setText(Language::getString(canPlayOn && level_->isTimed() ? "OUT_OF_TIME" : "OUT_OF_MOVES"));
    // Without this, a second loss would put new buttons on top of the old ones.
    choice_.disposeChildren();
    if (canPlayOn)
        return addOffer();

    auto& button = choice_.add<BLButton>(Language::getString("QUIT_OK"), BLButton::BLUE);
    button.place({board().center().x, 470}, Anchor::top);
    button.on(TRIGGERED, [this] { giveUp(); });
}

void GameOverBox::onFirstStaged() {
    playMusic("gameOver");
    HUD::getHUDInstance().subLives(1);
}

void GameOverBox::addGoal() {
    const Rect frame = addImage("menu_box_standard", {board().center().x, 190}, Anchor::top).bounds();
    // The title sits just above the frame: with the frame's top at 190, it spans 146 to 186.
    addLabel(Language::getString("YOUR_GOALS"), {frame.x, frame.y - 44, frame.width, 40}, Fonts::pink(30));
    add<GoalRow>(*level_, 150).place(frame.center(), Anchor::center);
}

void GameOverBox::addOffer() {
    const double middle = board().center().x;
    choice_.addLabel(Language::getString("CONTINUE_FOR") + ":", {middle - 250, 410, 500, 70},
                     Fonts::brown(44));
    auto& button = choice_.add<BLButton>(std::to_string(ArticleFactory::getPrice(CONTINUE_ARTICLE)),
                                         BLButton::BLUE, ArticleFactory::getIcon(CONTINUE_ARTICLE));
    button.place({middle, 500}, Anchor::top);
    button.on(TRIGGERED, [this] { buyContinue(); });
    // The extra picture stands to the left of the button, 16 away from its edge, and only in
    // levels that count moves.
    if (!level_->isTimed())
        choice_.addImage("plus_5_lives", button.bounds().at(Anchor::left) - Point{16, 0}, Anchor::right);
}

void GameOverBox::giveUp() {
    dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_POSTGAME, level_});
}

void GameOverBox::buyContinue() {
    // When the purchase does not go through, the box stays as it is and the player can still give
    // up or try again. Tracking and the event follow payment only.
    if (!HUD::getHUDInstance().buy(ArticleFactory::getPrice(CONTINUE_ARTICLE)))
        return;
    VerezTracker::moreTimeMovesOnGameOver(level_->levelId);
    dispatch(FarmEvents::CONTINUE_PLAYING);
}

} // namespace harvelle
