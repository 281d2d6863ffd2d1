/*
 * Finds ways through the game by tapping what is on screen: from a level back to the map, from the
 * map into a level, and through a level to its end. The loops look at the screen afresh on every
 * round and take one small step, so they cope with pop-ups in whatever order these appear. tryTap
 * is the basis and reports whether it found something to tap, not whether the tap achieved
 * anything. Loops that get nowhere end in deadEnd, which throws Failure with the texts on screen.
 */
#include "playtest/Wayfinding.h"

#include "core/objects/TractorTrigger.h"
#include "core/screens/LevelScreen.h"
#include "core/screens/Tutorial/TutorialUseBooster.h"
#include "core/screens/game/Attempt.h"
#include "core/screens/mapscreen/LevelButton.h"
#include "core/ui/RopeBox.h"
#include "core/ui/ingame/BoosterInGame.h"
#include "core/ui/ingame/BossPrePanel.h"
#include "core/ui/map/BoosterUnlockedPopup.h"
#include "core/util/Language.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"
#include "playtest/BoardPlay.h"
#include "playtest/MapPlay.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {

using namespace harvelle;

namespace {

/// Far more taps than any way takes.
constexpr int MOST_TRIES = 60;

[[noreturn]] void deadEnd(const Driver& game, std::string_view goal) {
    throw Failure(fmt::format("dead end: no way {}; on screen: {}", goal, fmt::join(game.texts(), " | ")));
}

bool mapIsBare() {
    const auto onScreen = [](const RopeBox* box) {
        // An open box counts even while it is still off screen, and a closed one until it has left
        // over the top edge.
        return box->isOpen() || box->globalBounds().bottom() > 1;
    };
    return !findAttempt() && !isShown<LevelScreen>() && !isShown<BoosterUnlockedPopup>() &&
           std::ranges::none_of(shown<RopeBox>(), onScreen);
}

bool dismissPopUp(Driver& game) {
    const auto isPopUpsOwn = [](const Control& control) {
        // A LevelScreen's own close button is spared, since pressPlay calls this first and would
        // otherwise shut the screen whose PLAY button it wants.
        return control.picture == "close_button" && !isIn<LevelScreen>(control.node);
    };
    // At most one tap happens per call, because the chain stops at the first that finds its
    // control.
    return tryTap(game, isPopUpsOwn) || tryTap(game, labelled("SOUND_COMBO_2")) ||
           tryTap(game, partOf<BossPrePanel>(labelled("FREE")));
}

void aimBooster(Driver& game, platform::Random& random) {
    std::vector<Point> targets;
    const auto consider = [&](const Node* node) {
        if (const auto place = reach(*node))
            targets.push_back(*place);
    };
    // A waiting sickle is aimed at pieces, other boosters at a TractorTrigger. If none can be
    // reached, nothing is tapped and playOn reports a miss.
    if (currentAttempt().boosters.sickleWaits())
        std::ranges::for_each(shown<Item>(), consider);
    else
        std::ranges::for_each(shown<TractorTrigger>(), consider);
    if (!targets.empty())
        game.tap(anyOf(targets, random));
}

} // namespace

ControlTest pictured(std::string picture) {
    return [picture = std::move(picture)](const Control& control) { return control.picture == picture; };
}

ControlTest labelled(std::string_view key) {
    // The key is translated once, when the test is made, and then compared with the label as
    // shown.
    return [label = Language::getString(key)](const Control& control) { return control.label == label; };
}

bool tryTap(Driver& game, const ControlTest& test) {
    const std::vector<Control> controls = controlsOnScreen();
    const auto found = std::ranges::find_if(controls, test);
    if (found == controls.end())
        return false;
    game.tap(found->place);
    game.wait(BOARD_TIME);
    return true;
}

void mustTap(Driver& game, const ControlTest& test, std::string_view what) {
    for (int tries = 0; !tryTap(game, test); ++tries) {
        // Gives up after 61 attempts with 60 waits of a second between them.
        if (tries == MOST_TRIES)
            deadEnd(game, fmt::format("to {}", what));
        game.wait(1s);
    }
}

void returnToMap(Driver& game) {
    // A tap on a moving board could land on something else.
    game.wait(BOARD_TIME);
    for (int tries = 0; !mapIsBare(); ++tries) {
        if (tries == MOST_TRIES)
            deadEnd(game, "back to the map");
        // The order matters. Confirming to quit comes first, or a box that also has a close button
        // would be dismissed instead. Pausing comes last, when nothing else offers a way out.
        const bool tapped = tryTap(game, labelled("QUIT_OK")) || dismissPopUp(game) ||
                            tryTap(game, pictured("close_button")) ||
                            tryTap(game, labelled("CONTINUE_BUTTON")) || tryTap(game, pictured("btnClose")) ||
                            tryTap(game, pictured("btnPause"));
        if (!tapped)
            game.wait(1s);
    }
}

void waitForLife(Driver& game) {
    if (SharedUtil::loadLives() > 0)
        return;
    // The extra second carries the absence past the moment at which a life is due.
    game.away(Constants::NEW_LIVE_TIME + 1s);
    if (SharedUtil::loadLives() == 0)
        throw Failure("dead end: no life comes back");
}

void tapOnMap(Driver& game, const LevelButton& button) {
    const Point middle = Util::stageRect().center();
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        const Point place = button.localToGlobal({});
        const Node* hit = Util::stageRect().contains(place) ? nodeUnder(place) : nullptr;
        // Climbs from the node that a tap would hit to the button. It ends at null if something
        // else lies there, and reach then looks for another spot.
        while (hit && hit != &button)
            hit = hit->parent();
        // The promotion kit's corner button may cover the middle of a level button.
        if (const std::optional<Point> spot = hit ? place : reach(button)) {
            game.tap(*spot);
            game.wait(BOARD_TIME);
            return;
        }

        // The finger rests before it lifts, so that the map does not coast.
        const Point way{0, std::clamp(middle.y - place.y, -600.0, 600.0)};
        // The drag runs along the left edge and is centred 50 below the middle. For a button 1000
        // above the middle, `way` is cut to 600 and the finger goes from 250 above the middle to
        // 350 below it; later rounds cover the remainder.
        const Point from = Point{4, middle.y + 50} - way * 0.5;
        game.touch(platform::TouchPhase::began, from);
        for (const double share : {0.5, 1.0, 1.0}) {
            game.step();
            game.touch(platform::TouchPhase::moved, from + way * share);
        }
        game.touch(platform::TouchPhase::ended, from + way);
        game.wait(0.2s);
    }
    deadEnd(game, fmt::format("to the button of level {}", button.getLevelNr()));
}

void pressPlay(Driver& game) {
    for (int tries = 0; !findAttempt(); ++tries) {
        if (tries == MOST_TRIES)
            deadEnd(game, "into the level");
        // Pop-ups go first, as they may lie over the PLAY button.
        if (!dismissPopUp(game) && !tryTap(game, labelled("PLAY")))
            game.wait(1s);
    }
}

bool tryBooster(Driver& game, platform::Random& random) {
    std::vector<Point> places;
    for (const BoosterInGame* button : shown<BoosterInGame>()) {
        // Boosters that are used up or out of reach are passed over, so false means that there was
        // none to tap.
        if (const auto place = button->booster().inventory() > 0 ? reach(*button) : std::nullopt)
            places.push_back(*place);
    }
    if (places.empty())
        return false;
    game.tap(anyOf(places, random));
    game.wait(BOARD_TIME);
    return true;
}

// Makes one step of play and returns whether it got anywhere. The check for the level's end stands
// first, so the attempt is not consulted once the level is over.
bool playOn(Driver& game, platform::Random& random) {
    settle(game);
    if (levelIsOver() || dismissPopUp(game) || tryTap(game, pictured("btnPlay")))
        return true;
    // A booster that waits for its target is served before any move. The step counts as a success
    // only if the wait has ended or the level is over.
    if (currentAttempt().boosters.waitsForTarget()) {
        aimBooster(game, random);
        game.wait(1s);
        return levelIsOver() || !currentAttempt().boosters.waitsForTarget();
    }
    // If the tutorial shows but no booster can be tapped, an ordinary move is tried.
    if (isShown<TutorialUseBooster>() && tryBooster(game, random))
        return true;
    return playMove(game, Player::greedy, random);
}

void playOut(Driver& game, platform::Random& random) {
    for (int misses = 0; !levelIsOver();) {
        // Only misses in a row count: a success sets them back to 0, and the 60th in succession is
        // a dead end.
        misses = playOn(game, random) ? 0 : misses + 1;
        if (misses == MOST_TRIES)
            deadEnd(game, "to make a move");
    }
}

} // namespace playtest
