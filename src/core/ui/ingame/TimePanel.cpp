/*
 * Counts down in whole seconds on an interval task and draws the result into one text field, which
 * holds either the remaining time or the last-move words. Each `tick` lowers the count, cancels
 * the ticker at zero and redraws. `initialize` clears the lasting stop before it calls `start`,
 * which would otherwise refuse to run.
 */
#include "core/ui/ingame/TimePanel.h"

#include "core/screens/game/goals/GoalPanel.h"
#include "core/util/Language.h"

#include <fmt/core.h>

namespace harvelle {
namespace {

constexpr int PULSE_BELOW_SECONDS = 60;
constexpr Rect TIME_BOX{96, 0, 88, 48};

/// The words take the label's place too, with room to pulse.
constexpr Rect LAST_MOVE_BOX{14, 4, 160, 40};

} // namespace

TimePanel::TimePanel(int seconds)
    : label_(addLabel(Language::getString("TIME"), {2, 0, 88, 48}, Fonts::brown(25))),
      countdown_(addLabel("", TIME_BOX, Fonts::white(28))) {
    setPosition(GoalPanel::FOOT.at(Anchor::topLeft));
    initialize(seconds);
}

void TimePanel::initialize(int seconds) {
    stop();
    secondsLeft_ = seconds;
    superStopp_ = false;
    show();
    start();
}

void TimePanel::start() {
    if (!superStopp_ && secondsLeft_ > 0 && !ticker_.active())
        ticker_ = interval(1s, [this] { tick(); });
}

void TimePanel::superStop() {
    superStopp_ = true;
    stop();
}

void TimePanel::tick() {
    if (--secondsLeft_ == 0)
        stop();
    show();
    // The first pulse comes at 59 seconds, not at 60, and the tick that reaches zero can still
    // pulse the last-move words.
    if (secondsLeft_ < PULSE_BELOW_SECONDS && !pulse_.active())
        pulse_ = countdown_.tween(0.3s).scaleTo(1.2).yoyo().task();
}

void TimePanel::show() {
    const bool timeOut = secondsLeft_ == 0;
    const Rect box = timeOut ? LAST_MOVE_BOX : TIME_BOX;
    label_.setVisible(!timeOut);
    // 125 seconds show as 02:05; the minutes wrap at 60.
    countdown_.setText(timeOut ? Language::getString("LAST_MOVE")
                               : fmt::format("{:02}:{:02}", secondsLeft_ / 60 % 60, secondsLeft_ % 60));
    countdown_.setBox(box.size());
    countdown_.alignPivot();
    countdown_.setPosition(box.center());
}

} // namespace harvelle
