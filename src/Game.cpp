/*
 * Runs the game from the loading screen onwards. The constructor shows only the LoadingScreen; its
 * COMPLETE event leads to createScreens, which builds the pools, the screens and the HUD's place
 * above them. From then on each CHANGE_SCREEN event, whether from play or dispatched on this
 * object by others, reaches changeScreen, which hides and starts screens. A check in every frame
 * tells the player about trouble with the store, one notice at a time.
 */
#include "Game.h"

#include "ContextLostScreen.h"
#include "LoadingScreen.h"
#include "core/controllers/LevelController.h"
#include "core/pools/ImagePool.h"
#include "core/pools/VegetablePool.h"
#include "core/screens/InGame.h"
#include "core/screens/PostGame.h"
#include "core/screens/PreGame.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/HUD.h"
#include "core/ui/StoreNoticeBox.h"
#include "core/util/Delta.h"
#include "core/util/Language.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

#include <array>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "Game";

/// Why a store cannot save, by `platform::SaveTrouble`.
constexpr std::array<std::string_view, 9> SAVE_TROUBLES{
    "STORE_DISK_FULL",     "STORE_READ_ONLY",    "STORE_FOLDER_MISSING", "STORE_REFUSED",  "STORE_BUSY",
    "STORE_PATH_TOO_LONG", "STORE_NOT_A_FOLDER", "STORE_ANOTHER_COPY",   "STORE_TURNED_UP"};
// The table is indexed by the enum's value, so its order must follow the enum. This catches a
// table of the wrong length, but not one in the wrong order.
static_assert(SAVE_TROUBLES.size() == static_cast<std::size_t>(platform::SaveTrouble::turnedUp) + 1);

} // namespace

// Defined here so that the header need not know the pools. The destructor is defaulted in this
// file for the same reason: unique_ptr needs the complete type to delete it.
struct Game::Pools {
    VegetablePool vegetables;
    ApplePool apples;
    AppleCoinPool appleCoins;
};

Game::Game(std::shared_ptr<HUD> hud) : hud_(std::move(hud)) {
    // These two are static and outlive a Game, so a new one has to reset them.
    openRopeBoxes = 0;
    isInGame = false;
    SoundManager::applyPreferences();

    everyFrame([this] {
        SoundManager::getSoundInstance().clearStartCache();
        SoundManager::getMusicInstance().clearStartCache();
        idleAnimationJuggler_.advance(Delta::dt);
        tellOfStore(false);
    });
    on(NavigationEvent::CHANGE_SCREEN, [this](const NavigationEvent& event) { changeScreen(event); });
    on(LoadingScreen::COMPLETE, [this] { createScreens(); });
    Util::stage().on(display::CONTEXT_CREATED, *this, [] { Util::stage().add<ContextLostScreen>(); });
    add<LoadingScreen>();
}

Game::~Game() = default;

void Game::play(std::shared_ptr<Level> level) {
    dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_INGAME, std::move(level)});
}

RopeBox& Game::addBehindHUD(std::shared_ptr<RopeBox> popUp) {
    // Taking the HUD's own index pushes the HUD one place up, which leaves the box directly
    // beneath it. The HUD must already be a child, so this works only after createScreens.
    RopeBox& box = addChildAt(std::move(popUp), childIndex(*hud_));
    on(NavigationEvent::CHANGE_SCREEN, box, [&box](const NavigationEvent& event) {
        if (event.id == SCREEN_INGAME && box.isOpen())
            box.animateOut(true);
    });
    return box;
}

void Game::createScreens() {
    Log::d(TAG, "init vegetablepool");
    // The pools are made ahead of the screens. The order in which the screens are added is also
    // their stacking order, with the map at the bottom and the HUD on top.
    pools_ = std::make_unique<Pools>();
    Log::d(TAG, "init map");
    screenWelcome_ = &add<MapContainer>();
    screenWelcome_->initialize();
    Log::d(TAG, "init init ingame");
    screenInGame_ = &add<InGame>();
    Log::d(TAG, "init pregame");
    screenPreGame_ = &add<PreGame>();
    Log::d(TAG, "init postgame");
    screenPostGame_ = &add<PostGame>();
    addChild(hud_);

    // A player who has finished no level goes straight into level 1; everyone else, or a failure
    // to get that level, leads to the map.
    if (auto firstLevel = SharedUtil::loadLevelsDone() == 0 ? LevelController::getLevel(1) : nullptr)
        play(std::move(firstLevel));
    else
        changeScreen({SCREEN_WELCOME});
    if (const auto file = Util::device().stores.unreadableFile())
        storeNotice_ = share(add<StoreNoticeBox>(Language::getString("STORE_UNREADABLE"), *file));
    // The flag lets a notice appear although the first level may just have begun. If the
    // unreadable file was reported above, that notice holds this one back, and the check in each
    // frame takes it up later.
    tellOfStore(true);
    Log::d(TAG, "done");
}

// Each once a run, and never over another notice; a trouble told as one that may pass is told again once it
// stays. A level that has begun is not interrupted.
void Game::tellOfStore(bool starting) {
    // The weak pointer expires once the last notice is destroyed, so nothing has to be reset when
    // a box closes.
    if (!loaded() || (screen_ == SCREEN_INGAME && !starting) || !storeNotice_.expired())
        return;
    const platform::Stores& stores = Util::device().stores;
    if (const auto file = toldRemade_ ? std::nullopt : stores.remadeFile()) {
        toldRemade_ = true;
        storeNotice_ = share(add<StoreNoticeBox>(Language::getString("STORE_REMADE"), *file));
    } else if (const auto unsaved = stores.unsaved();
               unsaved && (!toldUnsaved_ || (*toldUnsaved_ && !unsaved->retrying))) {
        // Empty means never told, true told as passing, false told as lasting. A trouble that is
        // being retried is told once and stores true; when retrying ends, it is told again and
        // stores false, after which this branch stays silent for the run.
        toldUnsaved_ = unsaved->retrying;
        const std::string why = Language::getString(SAVE_TROUBLES.at(static_cast<std::size_t>(unsaved->why)));
        const bool leftAlone = unsaved->why == platform::SaveTrouble::anotherCopy ||
                               unsaved->why == platform::SaveTrouble::turnedUp;
        // A store left alone has its own text, whether or not saving is being retried.
        const char* notice = leftAlone           ? "STORE_UNSAVED_LEFT_ALONE"
                             : unsaved->retrying ? "STORE_UNSAVED"
                                                 : "STORE_UNSAVED_UNTIL_RESTART";
        storeNotice_ = share(add<StoreNoticeBox>(Language::getString(notice, why), unsaved->file));
    }
}

void Game::changeScreen(const NavigationEvent& event) {
    // Set before any screen is touched, so code called from the switch already sees the new
    // screen.
    screen_ = event.id;
    switch (event.id) {
    case SCREEN_WELCOME:
        screenWelcome_->check();
        screenInGame_->disposeTemporarily();
        screenPreGame_->disposeTemporarily();
        screenPostGame_->disposeTemporarily();
        isInGame = false;
        break;
    case SCREEN_PREGAME:
        screenInGame_->disposeTemporarily();
        screenPostGame_->disposeTemporarily();
        break;
    case SCREEN_INGAME:
        screenWelcome_->fadeOut();
        screenPreGame_->fadeOut();
        screenPostGame_->disposeTemporarily();
        // Set ahead of initialize, so that whatever runs while the level is set up finds it true.
        // Only the return to the map clears it.
        isInGame = true;
        screenInGame_->initialize(event.level);
        break;
    case SCREEN_POSTGAME:
        screenWelcome_->check();
        screenPreGame_->disposeTemporarily();
        screenInGame_->disposeTemporarily();
        screenPostGame_->initialize(event.level);
        break;
    }
}

} // namespace harvelle
