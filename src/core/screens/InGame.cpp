/*
 * Runs one attempt at a level after another inside a screen that is built once. Starting a level
 * first tears down the one before, then makes a foreground and an attempt, wires the attempt's
 * events and starts it. The two pointers are set and cleared together, so a null attempt means
 * there is nothing to end.
 */
#include "core/screens/InGame.h"

#include "core/events/FarmEvents.h"
#include "core/pools/VegetablePool.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/HUD.h"
#include "core/ui/ingame/GameConfirmationBox.h"
#include "core/ui/ingame/GameUI.h"
#include "core/ui/ingame/PausedGameOverlay.h"
#include "core/util/Log.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"
#include "sdk/SDK.h"

#include <utility>

namespace harvelle {

namespace {

constexpr std::string_view TAG = "InGame";

} // namespace

InGame::InGame()
    : Singleton("jus ton eInGam einstacne!"), pausedGameScreen_(add<PausedGameOverlay>()),
      gameUI_(add<GameUI>()) {
    setVisible(false);
    pausedGameScreen_.setVisible(false);
}

void InGame::initialize(std::shared_ptr<Level> level) {
    disposeTemporarily();
    Log::d(TAG, "Initializing level: {}", level->levelId);
    HUD::getHUDInstance().fadeOut();
    setVisible(true);
    pausedGameScreen_.updateTexts();
    playMusic("mainGame");

    foreground_ = &add<BrisklaneSprite>();
    // Index 0 puts the attempt behind the overlay and the interface, while the foreground, added
    // last, lies above them.
    attempt_ = &addChildAt(std::make_shared<Attempt>(std::move(level), *foreground_, gameUI_), 0);
    on(FarmEvents::LEAVE_LEVEL, *attempt_, [this] { foreground_->add<GameConfirmationBox>(); });
    on(FarmEvents::RESUME_GAME, *attempt_, [this] { resumeGame(); });
    attempt_->start();

    if (Util::doAds()) {
        const platform::Settings& settings = Util::device().settings;
        SDK::preLoadInterstitial(settings.interstitialIdAndroid, settings.interstitialIdIos);
    }
}

void InGame::disposeTemporarily() {
    HUD::getHUDInstance().fadeIn();
    setVisible(false);
    if (!attempt_)
        return;

    attempt_->leave();
    gameUI_.leaveLevel();
    VegetablePool::getInstance().cleanUpAllVegetables();
    std::exchange(foreground_, nullptr)->dispose();
    std::exchange(attempt_, nullptr)->dispose();
}

void InGame::resumeGame() {
    attempt_->delay(0.5s, [this] {
        // The level can end during the half second, and its time panel must then stay still.
        if (attempt_->gameState() != GameState::OVER)
            gameUI_.timePanelStart();
    });
}

} // namespace harvelle
