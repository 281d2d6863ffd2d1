/*
 * Prepares a level for play. The constructor builds what is the same for every level, while
 * initialize loads one, refills the layer of level facts, resets the boosters and slides the board
 * in, or lets a shop announcement go first. PLAY hands the loaded level on with the screen change,
 * so each play needs a new initialize.
 */
#include "core/screens/PreGame.h"

#include "Fonts.h"
#include "Game.h"
#include "core/controllers/LevelController.h"
#include "core/ui/BLButton.h"
#include "core/ui/GoalRow.h"
#include "core/ui/HUD.h"
#include "core/ui/StarRow.h"
#include "core/ui/pregame/BoosterPreGame.h"
#include "core/ui/pregame/PreGameBoosterDesc.h"
#include "core/ui/shop/ShopAnouncment.h"
#include "core/util/Language.h"
#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"
#include "display/Runtime.h"

namespace harvelle {
namespace {

constexpr std::string_view TAG = "PreGame";
constexpr int SHOP_ANNOUNCEMENT_LEVEL = 6;
constexpr Seconds SLIDE_IN_TIME = 0.7s;
constexpr double BUTTON_ROW = 564;

} // namespace

PreGame::PreGame() : LevelScreen("close_button_op1") {
    board().addImage("menue_box_03", {middle(), 154}, Anchor::top).setScale(1.06);
    board().addLabel(Language::getString("GOALS"), Rect::around({middle(), 196}, {400, 36}),
                     Fonts::white(30));
    board().addLabel(Language::getString("BOOSTER_PANEL"), Rect::around({middle(), 346}, {400, 36}),
                     Fonts::white(30));
    // Stars and goal get a layer of their own, so that showLevel can empty it without touching the
    // fixed parts.
    levelFacts_ = &board().add<BrisklaneSprite>();
    addBoosters();
    addButtons();
}

// From now until the run ends the back key never leaves the game. The native stage hears keys also while a
// video holds the game, so the key's default is cancelled there; the game's stage hears them next, the map's
// listener before this one, so the exit dialog still opens, and nothing registered after this screen sees the
// key.
void PreGame::onFirstStaged() {
    display::Runtime::getInstance().nativeStage().on(display::KEY_DOWN, *this, [](display::KeyPress& press) {
        if (press.key == display::Key::back)
            press.defaultPrevented = true;
    });
    Util::stage().on(display::KEY_DOWN, *this, [](display::KeyPress& press) {
        if (press.key == display::Key::back)
            press.stopped = true;
    });
}

void PreGame::addBoosters() {
    constexpr double GAP = 20;
    auto& row = board().add<Sprite>();
    for (int type = 0; type < Constants::NUM_PREGAME_BOOSTERS; ++type) {
        auto& tile = row.add<BoosterPreGame>(static_cast<PreGameBoosterType>(type));
        // With tiles 100 wide the positions are 0, 120, 240 and so on.
        tile.setX(type * (tile.width() + GAP));
        boosters_.push_back(&tile);
    }
    // Placed last because centring needs the width of the full row.
    row.place({middle(), 366}, Anchor::top);
}

void PreGame::addButtons() {
    auto& playButton = board().add<BLButton>(Language::getString("PLAY"));
    playButton.place({middle(), BUTTON_ROW}, Anchor::center);
    playButton.on(TRIGGERED, [this] { play(); });
    board().addButton("button_help", [this] { showHelp(); }).place({724, BUTTON_ROW}, Anchor::left);
}

void PreGame::initialize(int levelId) {
    // Hides the board before the lookup, so a missing level leaves nothing of the previous one on
    // show.
    disposeTemporarily();
    level_ = LevelController::getLevel(levelId);
    if (!level_) {
        Log::d(TAG, "The level does not exist! Level:{}", levelId);
        return;
    }
    showLevel();
    for (BoosterPreGame* booster : boosters_)
        booster->reset();

    if (levelId == SHOP_ANNOUNCEMENT_LEVEL && !SharedUtil::isShopAnouncmentAlreadyDone())
        announceShop();
    else
        slideIn(SLIDE_IN_TIME);
}

void PreGame::announceShop() {
    // Marked as done before it is shown, so another visit to the level does not announce it again.
    SharedUtil::shopAnouncmentDone();
    awaitsFarmer_ = true;
    auto& announcement = HUD::getHUDInstance().add<ShopAnouncment>([this] {
        // The board has stayed hidden until now; it comes in only if no screen change has cleared
        // the flag.
        if (awaitsFarmer_)
            slideIn(SLIDE_IN_TIME);
    });
    // The map stays usable behind the farmer, so the player may go elsewhere meanwhile.
    Game::getInstance().on(NavigationEvent::CHANGE_SCREEN, announcement, [this] { awaitsFarmer_ = false; });
}

void PreGame::showLevel() {
    setTitle(*level_);
    levelFacts_->disposeChildren();

    auto& stars = levelFacts_->add<StarRow>();
    stars.showEarned(SharedUtil::getLevelStars(level_->levelId));
    stars.setScale(0.8);
    stars.place({middle(), 110}, Anchor::center);

    levelFacts_->add<GoalRow>(*level_, 100).place({middle(), 268}, Anchor::center);
}

void PreGame::play() {
    playSound("click");
    // Handing level_ over leaves it null, so this happens only with a life left; otherwise the
    // level is kept for another press of PLAY.
    if (SharedUtil::loadLives() > 0)
        changeScreen(SCREEN_INGAME, std::move(level_));
    else
        HUD::getHUDInstance().onLivesBoxPlus();
}

void PreGame::showHelp() {
    // The weak pointer does not keep the box alive; it only tells whether the last one still
    // exists, so repeated presses open no second box.
    if (help_.expired())
        help_ = share(Game::getInstance().addBehindHUD(std::make_shared<PreGameBoosterDesc>()));
}

} // namespace harvelle
