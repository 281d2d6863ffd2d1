/*
 * Lists three rewards, one for each number of stars, and labels the OK button as free or with a
 * price, depending on whether the level is already marked as done. Pressing OK runs `start`, which
 * reads that mark again, sets it or takes the price, and then navigates into the game with this
 * level.
 */
#include "core/ui/map/BonusLevelPreGameBox.h"

#include "Assets.h"
#include "Fonts.h"
#include "core/entities/Level.h"
#include "core/events/NavigationEvent.h"
#include "core/screens/InGame.h"
#include "core/ui/HUD.h"
#include "core/ui/TitleRibbon.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"

namespace harvelle {

BonusLevelPreGameBox::BonusLevelPreGameBox(std::shared_ptr<Level> level,
                                           const std::array<BoosterType, 3>& boosters, int price)
    : MapOfferBox("menue_field_01", true, [this] { start(); }), level_(std::move(level)), price_(price) {
    add<TitleRibbon>(board(), Language::getString("BONUS_LEVEL"));
    // The rows stand at y 190, 315 and 440, for one, two and three stars.
    for (int row = 0; row < std::ssize(boosters); ++row)
        addReward(row + 1, boosters[row], 190 + 125 * row);

    if (SharedUtil::isBonusLevelalreadyDone(level_->levelId)) {
        okBtn()->setText(std::to_string(price));
        okBtn()->setIcon(Assets::getTexture("appleIcon"));
    } else {
        okBtn()->setText(Language::getString("FREE"));
    }
}

void BonusLevelPreGameBox::addReward(int stars, BoosterType booster, double y) {
    auto& row = add<BrisklaneSprite>();
    row.setPosition({board().width / 2, y});
    row.addImage("menue_box_06", {}, Anchor::center);
    for (int i = 0; i < stars; ++i)
        row.addImage("level_star_red_big", {-170 + 50 * (i - (stars - 1) / 2.0), 0}, Anchor::center)
            .setScale(0.85);
    row.addLabel("=", Rect::around({}, {90, 90}), Fonts::brown(72));
    row.addImage("big_bg_box", {170, 0}, Anchor::center).setScale(0.5);
    row.addImage(Booster::picture(booster), {170, 0}, Anchor::center).setScale(0.8);
}

void BonusLevelPreGameBox::start() {
    playSound("click");
    // The mark is set on starting, not on winning, so leaving the level early still uses up the
    // free go. A purchase that fails returns before anything is reset or dispatched.
    if (!SharedUtil::isBonusLevelalreadyDone(level_->levelId))
        SharedUtil::BonusLevelDone(level_->levelId);
    else if (!HUD::getHUDInstance().buy(price_))
        return;

    // Boosters chosen earlier for an ordinary level must not carry over into this one.
    InGame::getInstance().initBoosters.reset();
    dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_INGAME, level_});
}

} // namespace harvelle
