/*
 * Watches a running game for states that look wrong to a player and throws Failure when one lasts.
 * Once the game has loaded, each call compares the stored lives with those of the call before,
 * while the screen is looked over on the first such call and then on every 61st. A look tries its
 * checks in a fixed order and reports the first fault it meets. The counts are kept between calls,
 * so one object has to follow one game from start to end.
 */
#include "playtest/ScreenChecks.h"

#include "Game.h"
#include "core/screens/InGame.h"
#include "core/screens/LevelScreen.h"
#include "core/screens/mapscreen/MapContainer.h"
#include "core/ui/HUD.h"
#include "core/ui/HUDBar.h"
#include "core/ui/RopeBox.h"
#include "core/ui/SlidingBoard.h"
#include "core/ui/ingame/BossPrePanel.h"
#include "core/ui/map/ExitAppNotification.h"
#include "core/ui/result/GameOverContainer.h"
#include "core/util/SharedUtil.h"
#include "playtest/BoardPlay.h"
#include "playtest/Controls.h"

#include <algorithm>
#include <set>

namespace playtest {

using namespace harvelle;

namespace {

/// Boards pass each other on their way in and out, so a fault counts once it has been seen this often.
constexpr int LOOKS_AT_A_FAULT = 3;
constexpr int STEPS_BETWEEN_LOOKS = 60;

/// Tells pop-ups apart, and names them in a failure.
std::string kindOf(const RopeBox& box) {
    // A SlidingBoard is named after its parent, so two boards count as different kinds when their
    // parents differ in type.
    const Node* whole = dynamic_cast<const SlidingBoard*>(&box) ? box.parent() : &box;
    std::string kind = typeid(*whole).name();
    // The first text among the direct children tells boxes of one type apart. Without such a text,
    // the number of children has to do.
    for (const auto& child : box.children()) {
        if (const auto* field = dynamic_cast<const TextField*>(child.get()))
            return kind + " \"" + field->text() + '"';
    }
    return kind + " of " + std::to_string(box.numChildren());
}

std::optional<std::string> faultOfPopUps(bool inLevel) {
    std::set<std::string> kinds;
    for (const RopeBox* box : shown<RopeBox>()) {
        // A box that lies wholly above the stage or takes no touches counts as gone, so it is
        // neither a duplicate nor misplaced.
        if (box->globalBounds().bottom() <= 0 || !box->touchable())
            continue;
        if (!kinds.insert(kindOf(*box)).second)
            return "there are two of " + kindOf(*box);
        const bool ofLevel = isIn<InGame>(box) || isIn<BossPrePanel>(box);
        // The ExitAppNotification may hang over both the map and a level, but two alike are still
        // a fault.
        if (ofLevel != inLevel && !isIn<ExitAppNotification>(box))
            return kindOf(*box) + (inLevel ? " hangs over a level" : " hangs over the map");
    }
    return std::nullopt;
}

bool hudShowsApples() {
    const std::string apples = std::to_string(SharedUtil::loadApples());
    return std::ranges::any_of(shown<TextField>(), [&](const TextField* field) {
        return field->text() == apples && isIn<HUDBar>(field);
    });
}

bool anyControlCoversResult() {
    return std::ranges::any_of(controlsOnScreen(), [](const Control& control) {
        return isIn<InGame>(control.node) && !isIn<GameOverContainer>(control.node);
    });
}

std::optional<std::string> faultOnScreen() {
    const bool inLevel = findAttempt() != nullptr;
    // Equality is the fault here: the HUD must be visible exactly when no attempt runs. The map's
    // touches below follow the same rule.
    if (HUD::getHUDInstance().visible() == inLevel)
        return inLevel ? "the HUD lies over a level" : "the map has no HUD";
    if (MapContainer::getInstance().touchable() == inLevel)
        return inLevel ? "the map takes touches during a level" : "the map takes no touches";
    // A running level counts as one screen, so a single LevelScreen over it already makes 1 + 1 =
    // 2.
    if (shown<LevelScreen>().size() + inLevel > 1)
        return "two screens show at once";
    if (inLevel && levelIsOver() && anyControlCoversResult())
        return "a pop-up lies over the level's result";
    if (!inLevel && !hudShowsApples())
        return "the HUD does not show the stored apples";
    if (SharedUtil::loadLives() > SharedUtil::loadLifesMax())
        return "there are more lives than the maximum";
    if (Game::openRopeBoxes < 0)
        return "the count of open pop-ups is negative";
    return faultOfPopUps(inLevel);
}

} // namespace

void ScreenChecks::operator()() {
    if (!Game::getInstance().loaded())
        return;
    countLives();
    // Lives are counted before this return, so a loss between two looks is not missed.
    if (stepsToNextLook_-- > 0)
        return;
    stepsToNextLook_ = STEPS_BETWEEN_LOOKS;

    const std::optional<std::string> fault = faultOnScreen();
    // A look without a fault starts the count afresh. A fault seen at calls 1, 62 and 123 is
    // thrown at the last of them; the three need not be the same fault, and the latest is the one
    // named.
    wrongLooks_ = fault ? wrongLooks_ + 1 : 0;
    if (wrongLooks_ == LOOKS_AT_A_FAULT)
        throw Failure(*fault);
}

void ScreenChecks::countLives() {
    const int lost = lives_ - SharedUtil::loadLives();
    // This leaves lives_ equal to the stored number. The first call goes from 0 to, say, 5, which
    // gives lost = -5; gains are negative and so pass the check below.
    lives_ -= lost;
    // The exchange runs only for a loss of exactly one, so other steps leave the flag alone. A
    // second single loss fails if the level has stayed over since the first.
    if (lost > 1 || (lost == 1 && std::exchange(lifeTaken_, true)))
        throw Failure("one attempt has cost two lives");

    // A paid continue is a new chance, which may be given up like any other.
    if (!levelIsOver())
        lifeTaken_ = false;
}

} // namespace playtest
