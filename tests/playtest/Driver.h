#pragma once

#include "core/Display.h"
#include "core/events/NavigationEvent.h"
#include "playtest/Sight.h"
#include "support/TestDevice.h"

namespace harvelle {
class Harvelle;
}

namespace playtest {

using namespace std::chrono_literals;
using display::Point;
using platform::Seconds;

/// A step that cannot be done, or a check that does not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    support::DeviceOptions device;

    /// Values laid over the store that a first start leaves. Without any, the start is a first start.
    platform::MemoryStore::Values store;

    /// Files in place of the baked ones, by path: {{"media/levels/level2.xml", text}}.
    std::map<std::string, std::string> files;

    /// Folders laid out like "media", searched before it.
    std::vector<std::filesystem::path> media;

    /// Otherwise a picture, sound or text that is asked for and missing fails the step.
    bool allowMissingMedia = false;
};

/// Plays the real game on a test device, by touches that go through the real hit test. Places are in stage
/// units. Whatever cannot be done throws Failure. One game runs at a time in a process.
///
///     Driver game({.store = {{"levelsCompleted", 12}}});
///     game.start();
///     game.press("button_sound_on_hud");
///     EXPECT_EQ(game.stored("soundOnOff"), false);
class Driver : public support::TestDevice {
public:
    explicit Driver(const Options& options = {});
    ~Driver();

    /// Starts the application and runs until loading is complete.
    void start();

    /// Starts the application and returns before its first step.
    void launch();

    /// Ends the application as closing its window does; `kill` ends it without warning. The store stays.
    void quit();
    void kill();

    /// Quits, lets the time pass and starts again.
    void restart(Seconds closedFor = 0s);
    bool running() const { return application_ != nullptr; }

    /// Start a level directly.
    void level(int number);
    void bonus(int number);

    void step();
    void wait(Seconds time);

    /// Steps until `done` holds, which may be at once. `what` names it in the failure.
    void waitUntil(const std::function<bool()>& done, Seconds limit = 30s,
                   std::string_view what = "a condition");

    /// Waits until `sees(words)`.
    void waitFor(std::string_view words, Seconds limit = 30s);

    /// Goes to the background, lets the time pass and comes back.
    void away(Seconds time);

    /// One event of the finger, with no time passing.
    void touch(platform::TouchPhase phase, Point point);
    void tap(Point point);
    void drag(Point from, Point to, Seconds duration = 0.1s);

    /// Taps the centre of the topmost thing on screen whose texture name or label is `words`.
    void press(std::string_view words);
    /// Returns whether the key's default action would go ahead: for the back key, leaving the game.
    bool key(platform::Key key);
    bool back() { return key(platform::Key::back); }

    /// Loses the graphics context and tells the application.
    void loseContext();

    /// Writes a PNG file; needs the option `drawn`.
    void shot(const std::filesystem::path& file);

    /// Every picture and text on screen, the lowest first.
    std::vector<Sight> sights() const;
    std::optional<Sight> find(std::string_view words) const;
    bool sees(std::string_view words) const { return find(words).has_value(); }
    std::vector<std::string> texts() const;

    harvelle::ScreenId screen() const;
    platform::MemoryStore& store();
    const nlohmann::json& stored(const std::string& key) { return store().get(key); }
    platform::Application& application() const;

    /// The game time since the driver was made, time away included.
    Seconds elapsed() const { return elapsed_; }

    /// Set while the game is stepped in step with real time until a server has answered: the game time that
    /// passes meanwhile is the server's doing, not the player's.
    bool waitingForNetwork = false;

    /// Calls `check` after every step from now on.
    void watch(std::function<void()> check) { checks_.push_back(std::move(check)); }

    /// Draws a frame this often from now on, with whichever renderer the device has.
    void drawEvery(Seconds period);

private:
    void play(int number, bool isBonus);
    void requireRunning() const;
    void pass(Seconds time);

    std::unique_ptr<harvelle::Harvelle> application_;
    std::vector<std::function<void()>> checks_;
    Seconds elapsed_{};
};

} // namespace playtest
