#pragma once

#include "playtest/Controls.h"
#include "playtest/Driver.h"

namespace harvelle {
class LevelButton;
}

namespace playtest {

/// The ways through the game that a sensible player knows, by touches alone and from whatever is on screen.
/// Each throws Failure where the way is barred.

using ControlTest = std::function<bool(const Control&)>;

/// A control with this picture, with the text of this key, or that is part of a T.
ControlTest pictured(std::string picture);
ControlTest labelled(std::string_view key);

template <class T>
ControlTest partOf(ControlTest test = [](const Control&) { return true; }) {
    return
        [test = std::move(test)](const Control& control) { return isIn<T>(control.node) && test(control); };
}

/// Taps the topmost such control and waits for the boards to come to rest. False if none can be reached.
bool tryTap(Driver& game, const ControlTest& test);

/// Waits for such a control first; `what` names it in the failure.
void mustTap(Driver& game, const ControlTest& test, std::string_view what);

/// Closes every pop-up and screen, and gives a running level up.
void returnToMap(Driver& game);

/// Goes away until there is a life.
void waitForLife(Driver& game);

/// Drags the bare map until the button can be reached, and taps it.
void tapOnMap(Driver& game, const harvelle::LevelButton& button);

/// On a level's pre-game screen, presses "Play", whatever has been put in front of it.
void pressPlay(Driver& game);

/// Takes one step in a level that is not over: answers a pop-up or a tutorial, aims a booster or makes the
/// greedy player's move. False if the touch did not get through.
bool playOn(Driver& game, platform::Random& random);

/// Plays on until the level is over.
void playOut(Driver& game, platform::Random& random);

/// Taps a booster that is in stock, if one can be reached.
bool tryBooster(Driver& game, platform::Random& random);

template <class T>
const T& anyOf(const std::vector<T>& choices, platform::Random& random) {
    return choices[random.below(static_cast<int>(choices.size()))];
}

} // namespace playtest
