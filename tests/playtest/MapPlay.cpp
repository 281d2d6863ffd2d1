/*
 * Prepares a player's saved progress and moves a running game through its map and boards. The
 * progress is built as Options before a Driver exists, while the rest needs a started game.
 * Choosing and tapping go through real touches and then let the boards move; the skips instead
 * fill in a level object and dispatch the post-game screen themselves.
 */
#include "playtest/MapPlay.h"

#include "Game.h"
#include "core/controllers/LevelController.h"
#include "core/screens/mapscreen/LevelButton.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/result/GameWonBox.h"
#include "core/util/Language.h"
#include "core/util/Util.h"

namespace playtest {

using namespace harvelle;

namespace {

void showResult(std::shared_ptr<Level> level) {
    Game::getInstance().dispatch(NavigationEvent::CHANGE_SCREEN, {SCREEN_POSTGAME, std::move(level)});
}

} // namespace

Options progress(int levelsCompleted, int stars, const platform::MemoryStore::Values& more) {
    // Indexed by level number, with entry 0 unused: 12 completed levels need 13 entries. The count
    // must not be negative.
    std::vector<int> starsByLevel(levelsCompleted + 1, stars);
    starsByLevel[0] = 0;

    Options options;
    options.store = more;
    // insert leaves keys that are already there, so the values from `more` win over these.
    options.store.insert({{"levelsCompleted", levelsCompleted},
                          {"levelsStars", starsByLevel},
                          {"chineseOpenBossSeals", levelsCompleted},
                          {"shopAnouncmentAlreadyDone", true}});
    return options;
}

void choose(Driver& game, std::string_view words) {
    game.press(words);
    game.wait(BOARD_TIME);
}

void chooseText(Driver& game, std::string_view key) {
    choose(game, Language::getString(key));
}

void tapLevel(Driver& game, int number) {
    const Point place = MapContainer::getInstance().getLevel(number).localToGlobal({});
    if (!Util::stageRect().contains(place))
        throw Failure("level " + std::to_string(number) + " is off screen");
    game.tap(place);
    game.wait(BOARD_TIME);
}

void skipToWin(int number, int stars) {
    auto level = LevelController::getLevel(number);
    level->isLevelCleared = true;
    // The score is the threshold for that many stars: 2 stars take starsScore[1]. More stars than
    // thresholds make at() throw.
    level->score = stars > 0 ? level->starsScore.at(stars - 1) : 0;
    level->applesCollected = 100;
    // The score is submitted first, since the next line gives the level away.
    GameWonBox::submitScore(*level);
    showResult(std::move(level));
}

void skipToLoss(int number, bool isBonus) {
    showResult(LevelController::getLevel(number, isBonus));
}

} // namespace playtest
