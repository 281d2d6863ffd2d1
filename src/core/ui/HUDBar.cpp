/*
 * Builds the strip along the top of the stage and lays most parts out from the measured size of
 * their neighbours. The constructor's order is also the order of drawing: planks, counters, button
 * row, shop button. The lives box and two of the buttons call back into the HUD, which their
 * handlers hold by reference, so it must outlive the bar. The builders also enter parts in one
 * list, from which the lower edge over a stretch of the stage is worked out later.
 */
#include "core/ui/HUDBar.h"

#include "Assets.h"
#include "core/ui/HUD.h"
#include "core/ui/SoundButton.h"
#include "core/ui/wheel/WheelOfFortuneButton.h"
#include "core/util/CustomTransitions.h"
#include "core/util/Log.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <fmt/core.h>

#include <algorithm>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "HUDBar";
constexpr Size COUNTER_BOX{160, 40};

void openCommunityPage() {
    playSound("click");
    const platform::Device& device = Util::device();
    if (device.settings.communityPage.empty())
        Log::d(TAG, "The settings name no community page");
    else
        device.system.openAddress(device.settings.communityPage);
}

} // namespace

HUDBar::HUDBar(HUD& hud) {
    addPlanks();
    addWallet(hud);
    addButtonRow(hud);
    addCornerShopButton(hud);
}

int HUDBar::walletBottom() {
    return static_cast<int>(TOP + Assets::getTexture("box_apples").height());
}

double HUDBar::planksBottom() {
    return Assets::getTexture("hud").height() - PLANKS_SHADOW;
}

// Starts from the planks and lets each part that overlaps the stretch push the edge down. The
// comparisons are strict, so a part that merely touches `left` or `right` does not count.
double HUDBar::bottomBetween(double left, double right) const {
    double bottom = planksBottom();
    const auto reach = [&](Rect place) {
        if (place.x < right && left < place.right())
            bottom = std::max(bottom, place.bottom());
    };
    for (const Node* part : standing_)
        reach(part->globalBounds());
    // The wheel reports its own coverage, which is why it is kept out of `standing_`.
    reach(wheel_->coverage());
    return bottom;
}

void HUDBar::addPlanks() {
    const double plankWidth = Assets::getTexture("hud").width();
    const double stretched = plankWidth + 4;
    // One plank more than fits whole, so the row covers the stage: with a stage of 900 and planks
    // of 200 there are 5, each 204 wide, from -2 to 1018.
    for (int i = 0; i <= static_cast<int>(Constants::STAGE_WIDTH / plankWidth); ++i)
        addImage("hud", {i * stretched - 2, 0}).setWidth(stretched);
}

void HUDBar::addWallet(HUD& hud) {
    wallet_ = &add<BrisklaneSprite>();
    const Rect apples = wallet_->addImage("box_apples", {40, TOP}).bounds();
    standing_.push_back(wallet_);
    applesBoxNumber_ = &wallet_->addLabel(
        "", {apples.x + 60, TOP + 11, COUNTER_BOX.width, COUNTER_BOX.height}, Fonts::white(30));

    // The lives box is a child of the wallet, so `setWalletTouchable` governs its touches too.
    // Without the life system it is only hidden, and `showLives` still has its label.
    auto& lives = wallet_->add<BrisklaneSprite>();
    lives.setPosition({apples.right() + 10, TOP});
    lives.setVisible(Constants::LIFE_SYSTEM);
    const Rect box = lives.addImage("box_lives").bounds();
    livesBoxNumber_ =
        &lives.addLabel("", {90, 11, COUNTER_BOX.width, COUNTER_BOX.height}, Fonts::white(30, HAlign::left));
    lives.addImage("plus_red", {box.right() - 7, 11}, Anchor::topRight);
    lives.on(TOUCH, [&hud](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            hud.onLivesBoxPlus();
    });
}

void HUDBar::addButtonRow(HUD& hud) {
    Button& community = addButton("button_fb", openCommunityPage);
    soundButton_ = &add<SoundButton>();
    wheel_ = &add<WheelOfFortuneButton>();
    Button& about = addButton("button_bl", [&hud] { hud.addAboutBox(); });

    // Runs from right to left: after a button 60 wide, the next one's right edge lies 85 further
    // left.
    double right = Constants::STAGE_WIDTH - 150;
    for (Node* button : std::initializer_list<Node*>{&community, soundButton_, wheel_, &about}) {
        button->place({right, TOP}, Anchor::topRight);
        right -= button->width() + 25;
        if (button != wheel_)
            standing_.push_back(button);
    }
}

void HUDBar::addCornerShopButton(HUD& hud) {
    const Point corner = Util::stageRect().at(Anchor::topRight);
    Button& shop = addButton("shop_button", "shop_button_press", [&hud] { hud.openCornerShop(); });
    shop.place(corner, Anchor::topRight);
    standing_.push_back(&shop);

    Image& glow = addImage("shop_glow_button", corner, Anchor::topRight);
    glow.setAlpha(0);
    // The glow lies over the shop button and would otherwise take its touches.
    glow.setTouchable(false);
    interval(3000ms, [&glow] {
        // In the background the pulses would pile up unplayed.
        glow.stopTweens();
        glow.setAlpha(0);
        glow.tween(1s, CustomTransitions::easeBackToStart).fadeTo(1);
    });
}

void HUDBar::showApples(int apples) {
    applesBoxNumber_->setText(std::to_string(apples));
}

// With 3 lives and 125 seconds left this reads "3x 2:05"; without a countdown it is "3x".
void HUDBar::showLives(int lives, std::optional<std::chrono::seconds> timeLeft) {
    livesBoxNumber_->setText(
        timeLeft ? fmt::format("{}x {}:{:02}", lives, *timeLeft / 1min, timeLeft->count() % 60)
                 : fmt::format("{}x", lives));
}

void HUDBar::setWalletTouchable(bool touchable) {
    wallet_->setTouchable(touchable);
}

void HUDBar::checkSound() {
    soundButton_->checkSound();
}

} // namespace harvelle
