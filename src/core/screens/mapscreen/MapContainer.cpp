/*
 * Builds the map from its painting and one button per level and bonus level, and keeps them in
 * step with the stored progress. The constructor makes the nodes; initialize() scrolls to the last
 * completed level and ends in check(), which reloads stars and progress and ends the backdrop
 * state that fadeOut() begins. Every move of the scroller comes back through clipButtons(), which
 * hides level buttons that are off the stage. check() and fadeOut() use the pop-up layer made in
 * onFirstStaged(), so the map has to be staged before either runs.
 */
#include "core/screens/mapscreen/MapContainer.h"

#include "Assets.h"
#include "Game.h"
#include "core/controllers/LevelController.h"
#include "core/screens/mapscreen/LevelButtonBonus.h"
#include "core/screens/mapscreen/LevelButtonBoss.h"
#include "core/screens/mapscreen/MapLayout.h"
#include "core/ui/map/BoosterUnlockedPopup.h"
#include "core/ui/map/ExitAppNotification.h"
#include "core/util/SharedUtil.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"
#include "core/util/VideoAds.h"
#include "sdk/SDK.h"

#include <algorithm>
#include <utility>

namespace harvelle {
namespace {

/// A level button shows while its centre lies between the top of the stage and this height.
constexpr double CLIP_BOTTOM = Constants::STAGE_HEIGHT + 50;

/// Level 0 stands for the foot of the map, where a new player begins.
Point levelPoint(int nr) {
    // Level 1 reads index 0, and a number above MAX_LEVEL_ID gets the last level's point.
    return nr > 0 ? MapLayout::toMap(MapLayout::LEVEL_POINTS[std::min(nr, Constants::MAX_LEVEL_ID) - 1])
                  : Point{};
}

/// Stacks the painting's slices upward from the origin, as wide as the stage, and returns its height.
double addPainting(Sprite& map) {
    double height = 0;
    for (const Texture& slice : Assets::getAtlasTextures("map")) {
        Image& image = map.add<Image>(slice);
        image.setBlendMode(BlendMode::none);
        image.scaleToWidth(Constants::STAGE_WIDTH);
        height += image.height();
        // Set after the height has grown, because a slice hangs down from its own y: slices 300
        // and 200 high stand at -300 and -500.
        image.setY(-height);
    }
    return height;
}

} // namespace

// The painting is added while scroller_ is being initialised, so it comes before the buttons and
// lies beneath them. The callback reads levels_, which is constructed later; that works because
// the scroller's constructor does not call it.
MapContainer::MapContainer() : scroller_(*this, addPainting(*this), [this] { clipButtons(); }) {
    addLevelButtons();
    addBonusButtons();
    on(LevelButton::CHOSEN, [this] { onLevelChosen(); });
    SharedUtil::onNewLevelDone([this](int level) { scrollToLevel(level); });
    Util::stage().on(display::KEY_DOWN, *this, [this](const display::KeyPress& press) {
        if (press.key == display::Key::back)
            askToExit();
    });
}

MapContainer::~MapContainer() {
    // Replaces the handler that captured this, so that a level completed later does not call into
    // a destroyed map.
    SharedUtil::onNewLevelDone({});
}

void MapContainer::onFirstStaged() {
    // A sibling of the map rather than a child, so it neither scrolls nor sways with it. For the
    // same reason fadeOut() has to hide it separately.
    unlockPopUps_ = &parent()->addChildAt(std::make_shared<Sprite>(), parent()->childIndex(*this) + 1);
    Util::device().network.analytics().sendScreenView(Util::device().settings.analyticsKey, "/Map");
}

void MapContainer::addLevelButtons() {
    for (int nr = 1; nr <= Constants::MAX_LEVEL_ID; ++nr) {
        // A level that does not load still gets a plain button: getLevel() finds a button by its
        // position, so no number may be skipped.
        const auto level = LevelController::getLevel(nr);
        LevelButton& button = level && level->isBossLevel() ? add<LevelButtonBoss>(nr) : add<LevelButton>(nr);
        button.setPosition(levelPoint(nr));
        levels_.push_back(&button);
    }
}

void MapContainer::addBonusButtons() {
    for (int nr = 0; const auto& bonus : MapLayout::BONUS_LEVELS) {
        auto& button = add<LevelButtonBonus>(nr++);
        button.setPosition(MapLayout::toMap(bonus.point));
        bonusLevels_.push_back(&button);
    }
}

void MapContainer::initialize() {
    scroller_.jumpTo(levelPoint(SharedUtil::loadLevelsDone()).y);
    check();
}

void MapContainer::check() {
    playMusic("welcome");
    isBackdrop_ = false;
    setTouchable(true);
    scroller_.stopSway();

    const int levelsCompleted = SharedUtil::loadLevelsDone();
    showStars();
    showProgress(levelsCompleted);
    // Has to follow showProgress(), since a button that has just left the hidden state becomes
    // visible here, and the clearing of isBackdrop_, which would hide them all.
    clipButtons();

    unlockPopUps_->setVisible(true);
    if (const auto booster = BoosterUnlockedPopup::dueAfter(levelsCompleted))
        unlockPopUps_->add<BoosterUnlockedPopup>(*booster);
    SDK::showMoreGameButton();
}

void MapContainer::fadeOut() {
    isBackdrop_ = true;
    setTouchable(false);
    clipButtons();
    unlockPopUps_->setVisible(false);
    scroller_.startSway(); // the strip that it uncovers lies behind the level's side panels
}

void MapContainer::scrollToLevel(int level) {
    scroller_.glideTo(levelPoint(level).y);
}

void MapContainer::triggerLevel(int id) {
    if (isBackdrop_)
        check();
    getLevel(id).onClick();
}

void MapContainer::triggerBonusLevel(int chainedLevelId) {
    for (LevelButtonBonus* button : bonusLevels_) {
        if (button->getChainedLevel() == chainedLevelId)
            button->onClick();
    }
}

LevelButton& MapContainer::getLevel(int nr) const {
    // Level 1 is at index 0; at() throws for a number that has no button.
    return *levels_.at(nr - 1);
}

bool MapContainer::isBonusLevelChained(int levelId) {
    return std::ranges::count(MapLayout::BONUS_LEVELS, levelId, &MapLayout::BonusLevel::chainedLevel) > 0;
}

const std::array<BoosterType, 3>& MapContainer::getBonusLevelBooster(int bonusLevelId) {
    return MapLayout::BONUS_LEVELS.at(bonusLevelId).boosters;
}

int MapContainer::getChainedLevel(int bonusLevelId) {
    return MapLayout::BONUS_LEVELS.at(bonusLevelId).chainedLevel;
}

/// Also repairs the stored list, so that every level has an entry that makes sense.
void MapContainer::showStars() {
    std::vector<int> stars = SharedUtil::getLevels();
    // The list is indexed by level number, hence one entry more than there are levels. It is never
    // shortened, and an entry such as -1 becomes 0 below.
    stars.resize(std::max<std::size_t>(stars.size(), Constants::MAX_LEVEL_ID + 1));
    std::replace_if(
        stars.begin(), stars.begin() + Constants::MAX_LEVEL_ID + 1,
        [](int count) { return count < 0 || count > Level::MAX_STARS; }, 0);
    SharedUtil::saveLevels(stars);

    for (LevelButton* button : levels_)
        button->setStars(stars[button->getLevelNr()]);
}

void MapContainer::showProgress(int levelsCompleted) {
    // With 5 levels completed, 1 to 5 become done, 6 becomes the next to play, and from 7 on the
    // buttons are left as they are.
    for (LevelButton* button : levels_) {
        if (button->getLevelNr() <= levelsCompleted)
            button->setDone();
        else if (button->getLevelNr() - 1 == levelsCompleted)
            button->setOn();
    }
    for (LevelButtonBonus* button : bonusLevels_) {
        if (button->getChainedLevel() <= levelsCompleted)
            button->setDone();
    }
}

void MapContainer::clipButtons() {
    for (LevelButton* button : levels_) {
        // Buttons have negative y in the map's space: with the map at 2000, a button at -1500
        // stands at 500 on the stage.
        const double stageY = y() + button->y();
        button->setVisible(!isBackdrop_ && !button->isHide() && stageY >= 0 && stageY <= CLIP_BOTTOM);
    }
}

void MapContainer::onLevelChosen() {
    // The flag is set before the other conditions are tested, so a first choice that shows no ad
    // still uses up the only chance in this run.
    if (!std::exchange(firstDone_, true) && Constants::ADS_ENABLED && !Constants::isFirstStart)
        VideoAds::doPreroll();
}

void MapContainer::askToExit() {
    if (const auto dialog = exitDialog_.lock(); !dialog || !dialog->isOpen())
        exitDialog_ = share(Game::getInstance().add<ExitAppNotification>());
}

} // namespace harvelle
