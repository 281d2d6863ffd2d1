/*
 * Shows the outcome of a level and leads to the next step. Each call of initialize keeps the
 * level, empties the result layer, fills it for a win or a loss and slides the board in. After a
 * win the main button goes on to a bonus level, the next level or the map; after a loss it reopens
 * the same level if a life is left. The button handlers read level_, so it has to stay set while
 * the board is up.
 */
#include "core/screens/PostGame.h"

#include "Fonts.h"
#include "Game.h"
#include "core/entities/Level.h"
#include "core/screens/InGame.h"
#include "core/screens/PreGame.h"
#include "core/screens/mapscreen/LevelButton.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/GoalRow.h"
#include "core/ui/HUD.h"
#include "core/ui/StarRow.h"
#include "core/ui/map/GameFinischedBox.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"
#include "core/util/VerezTracker.h"
#include "core/util/VideoAds.h"
#include "sdk/SDK.h"

namespace harvelle {

PostGame::PostGame() : LevelScreen("click"), result_(board().add<BrisklaneSprite>()) {}

void PostGame::initialize(std::shared_ptr<Level> level) {
    if (Constants::ADS_ENABLED)
        VideoAds::doAd();

    level_ = std::move(level);
    setTitle(*level_);
    // Only the last result goes; the title and the close button sit outside this layer.
    result_.disposeChildren();
    if (level_->isLevelCleared)
        showWon();
    else
        showLost();
    slideIn(1s);

    if (Util::doAds())
        SDK::showInterstitialIfReady();
}

void PostGame::showWon() {
    VerezTracker::levelSuccess(level_->levelId, InGame::getInstance().boosterUsed, level_->score);

    result_.addLabel(Language::getString("LEVEL_COMPLETED"), Rect::around({middle(), 248}, {700, 64}),
                     Fonts::brown(48));
    addScoreAndReward(result_.addImage("menu_box_standard", {middle(), 296}, Anchor::top).bounds());
    addMainButton("CONTINUE", [this] { continueOn(); });

    auto& row = result_.add<StarRow>();
    row.setScale(1.2);
    row.place({middle(), 146}, Anchor::center);
    row.showResult(level_->starsFor(level_->score), level_->starsBefore);
}

void PostGame::addScoreAndReward(Rect box) {
    // Here y is the middle of a line. The key's text ends at box.x + 290, and the score starts 20
    // further on, at valueX.
    const auto addLine = [&](std::string_view key, int value, double y, double valueX) {
        result_.addLabel(Language::getString(key), {box.x + 30, y - 30, 260, 60},
                         Fonts::brown(42, HAlign::right));
        result_.addLabel(std::to_string(value), {valueX, y - 30, box.right() - 30 - valueX, 60},
                         Fonts::white(46, HAlign::left));
    };
    const double valueX = box.x + 310;
    addLine("SCORE", level_->score, box.y + 58, valueX);
    Image& apple = result_.addImage("apple_big", {valueX, box.y + 128}, Anchor::left);
    apple.setScale(0.5);
    // The bounds are read after the scaling, so the number begins 8 to the right of the half-size
    // apple.
    addLine("REWARD", level_->applesCollected, box.y + 132, apple.bounds().right() + 8);
}

void PostGame::showLost() {
    VerezTracker::levelFailed(level_->levelId, InGame::getInstance().boosterUsed);

    result_.addLabel(Language::getString("LEVEL_FAILD"), Rect::around({middle(), 140}, {700, 70}),
                     Fonts::brown(52));
    const Rect box = result_.addImage("menu_box_standard", {middle(), 200}, Anchor::top).bounds();
    result_.add<GoalRow>(*level_, 150).place(box.center(), Anchor::center);
    result_.addImage("character_cow", {56, 612}, Anchor::bottomLeft).setScale(0.9);
    addMainButton("RETRY", [this] { retry(); });
}

void PostGame::addMainButton(std::string_view textKey, Callback onPress) {
    auto& button = result_.add<BLButton>(Language::getString(textKey));
    button.place({middle(), 552}, Anchor::center);
    button.on(TRIGGERED, [onPress = std::move(onPress)] {
        playSound("click");
        onPress();
    });
}

void PostGame::retry() {
    // Without a life no level is loaded; the lives box opens at once, while the board is still
    // sliding out.
    if (SharedUtil::loadLives() <= 0) {
        slideOut([this] { changeScreen(SCREEN_PREGAME); });
        HUD::getHUDInstance().onLivesBoxPlus();
    } else if (level_->isBonusLevel()) {
        // triggerBonusLevel is given the level that the bonus level is chained to, not the bonus
        // level's own id.
        MapContainer::getInstance().triggerBonusLevel(MapContainer::getChainedLevel(level_->levelId));
    } else {
        // The screen changes first, because PreGame takes a change during its shop announcement as
        // the player going elsewhere and would then not slide in.
        changeScreen(SCREEN_PREGAME);
        PreGame::getInstance().initialize(level_->levelId);
    }
}

void PostGame::continueOn() {
    if (level_->levelId < Constants::MAX_LEVEL_ID) {
        slideOut([this] { openNextLevel(); });
    } else {
        close();
        Game::getInstance().addBehindHUD(std::make_shared<GameFinischedBox>());
    }
}

/// A seal ahead goes before a bonus level, and a bonus level before the next level.
void PostGame::openNextLevel() {
    changeScreen(SCREEN_PREGAME);
    MapContainer& map = MapContainer::getInstance();
    const int next = level_->levelId + 1;
    // If a bonus level is chained to level 20, a boss seal on 21 leads to 21; without the seal the
    // bonus level comes first.
    if (MapContainer::isBonusLevelChained(level_->levelId) && !map.getLevel(next).hasBossSeal())
        map.triggerBonusLevel(level_->levelId);
    else
        map.triggerLevel(next);
}

} // namespace harvelle
