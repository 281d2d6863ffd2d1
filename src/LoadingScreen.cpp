/*
 * Loads the media while the farmer and logo slide in. Two things run side by side: the loader
 * reports its ratio, and the farmer's tween reports his arrival. Progress is only stored until he
 * has arrived, then shown directly. When the shown ratio reaches 1, finish empties the screen and
 * dispatches COMPLETE.
 */
#include "LoadingScreen.h"

#include "Assets.h"
#include "Splash.h"
#include "core/util/Language.h"
#include "core/util/Log.h"
#include "core/util/Util.h"

namespace harvelle {
namespace {

constexpr int LOADING_TEXTS = 4;

// A function rather than a constant, because the stage width is only known at run time.
Point barCenter() {
    return {Constants::STAGE_WIDTH * 0.5, 600};
}

} // namespace

LoadingScreen::LoadingScreen() {
    add<Splash>();
    slideIn();
    addImage("loading_bar_back", barCenter(), Anchor::center);
    auto& bar = add<BrisklaneSprite>();
    // The bounds of the whole bar are kept, as every later clip is measured from them.
    fullBar_ = bar.addImage("loading_bar_fill", barCenter(), Anchor::center).bounds();
    bar_ = &bar;
    showProgress(0);
    startLoading();
}

void LoadingScreen::slideIn() {
    const Rect stage = Util::stageRect();

    Image& farmer = addImage("FarmerPic", stage.at(Anchor::bottomRight), Anchor::bottomLeft);
    farmer.scaleToHeight(stage.height * 0.99);
    farmer.tween(0.5s).to(Prop::x, stage.width - farmer.width()).then([this] {
        farmerArrived_ = true;
        // Catches up on what was loaded meanwhile. If that was everything, this call is the one
        // that leads to finish.
        showProgress(loaded_);
    });

    Image& logo = addImage("LogoPic");
    logo.scaleToHeight(stage.height * 0.5);
    // The minimum only ever narrows the logo, to leave 50 units between the farmer and the logo's
    // share of the width.
    logo.scaleToWidth(std::min(logo.width(), stage.width - farmer.width() - 50));
    logo.setPosition({50, -logo.height()});
    logo.tween(0.5s).to(Prop::y, 30);
}

/// The bar waits for the farmer, but the work need not.
void LoadingScreen::startLoading() {
    Log::d("LoadingScreen", "Loading 2x Images");
    Assets::assetsManager().load({"media/textures/2x", "media/audio/music", "media/audio/sounds",
                                  "media/audio/shoutout", "media/particles", "media/fonts"},
                                 [this](double ratio) {
                                     loaded_ = ratio;
                                     if (farmerArrived_)
                                         showProgress(ratio);
                                 });
}

void LoadingScreen::showProgress(double ratio) {
    // A bar 400 wide at a ratio of 0.25 shows its left 100.
    bar_->setClipRect(Rect{fullBar_.x, fullBar_.y, fullBar_.width * ratio, fullBar_.height});
    // The text is chosen once, at the first progress for which the language is ready, so it does
    // not change as the bar grows.
    if (ratio > 0 && !textShown_ && Language::loadComplete()) {
        textShown_ = true;
        const std::string key = "LOADING_" + std::to_string(1 + Util::decoration().below(LOADING_TEXTS));
        addLabel(Language::getString(key), Rect::around(barCenter(), {570, 50}), {"Verdana", 50});
    }
    if (ratio == 1)
        delay(0.15s, [this] { finish(); });
}

void LoadingScreen::finish() {
    // The farmer's image goes before its texture is forgotten. The sounds are handed over before
    // COMPLETE, on which Game builds the screens.
    disposeChildren();
    Assets::assetsManager().forgetTexture("FarmerPic");
    Assets::loadSounds();
    dispatch(COMPLETE);
}

} // namespace harvelle
