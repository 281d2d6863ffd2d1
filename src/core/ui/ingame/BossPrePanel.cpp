/*
 * Offers three ways into a boss level, one card each, and stores the bonus of the chosen one in
 * the game screen. The constructor runs its table through addCard and lines the cards up from left
 * to right. A press on a card's button leads to choose, which asks the HUD for the price and lets
 * the panel go only when that succeeds.
 */
#include "core/ui/ingame/BossPrePanel.h"

#include "Assets.h"
#include "core/screens/InGame.h"
#include "core/ui/HUD.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"

namespace harvelle {

struct BossPrePanel::Difficulty {
    std::string_view titleKey;
    int price;
    int bonus;
};

BossPrePanel::BossPrePanel() : RopeBox("popup_big") {
    // Static, because each button's callback keeps a reference to its entry and runs after the
    // constructor has returned.
    static constexpr Difficulty DIFFICULTIES[] = {
        {"BOSS_HARD", 0, 0}, {"BOSS_MEDIUM", 1500, 1}, {"BOSS_EASY", 3000, 2}};

    const double width = board().width - 200;
    addLabel(Language::getString("BOSS_EASY_HEAD"), {100, 45, width, 56}, Fonts::brown(40));
    addLabel(Language::getString("BOSS_EASY_AMOUNT") + " " + std::to_string(SharedUtil::loadApples()),
             {100, 105, width, 36}, Fonts::pink(30));
    // Each card starts 20 beyond the right edge of the last: cards 250 wide would stand at 90, 360
    // and 630.
    double x = 90;
    for (const Difficulty& difficulty : DIFFICULTIES) {
        Node& card = addCard(difficulty);
        card.setPosition({x, 150});
        x += card.width() + 20;
    }
    centerHorizontally();
    animateIn(80);
}

Node& BossPrePanel::addCard(const Difficulty& difficulty) {
    auto& card = add<BrisklaneSprite>();
    const Rect back = card.addImage("menue_box_05").bounds();
    const Rect bubble = card.addImage("big_bg_box", {back.width / 2, 50}, Anchor::top).bounds();
    card.addImage("boss_idle_01", bubble.at(Anchor::bottomRight) + Point{45, 0}, Anchor::bottomRight);

    const bool free = difficulty.price == 0;
    const std::string description =
        free ? Language::getString("BOSS_HARD_DISC")
             : "+" + std::to_string(difficulty.bonus) + " " + Language::getString("BOSS_EASY_DISC");
    card.addLabel(Language::getString(difficulty.titleKey), {20, 244, back.width - 40, 48}, Fonts::pink(35));
    card.addLabel(description, {20, 292, back.width - 40, 56}, Fonts::brown(28));

    auto& button = card.add<BLButton>(free ? Language::getString("FREE") : std::to_string(difficulty.price));
    if (!free)
        button.setIcon(Assets::getTexture("appleIcon"));
    button.place({back.width / 2, back.height - 16}, Anchor::bottom);
    button.on(TRIGGERED, [this, &difficulty] { choose(difficulty); });
    return card;
}

void BossPrePanel::choose(const Difficulty& difficulty) {
    // The free card comes through here too, with a price of 0. A refused purchase leaves the panel
    // open for another choice.
    if (!HUD::getHUDInstance().buy(difficulty.price))
        return;
    InGame::getInstance().bossBonus = difficulty.bonus;
    animateOut(true);
}

} // namespace harvelle
