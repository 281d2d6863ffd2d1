/*
 * Checks effects, music and the sound switch by what the test's audio device has played or can be
 * heard playing. The game is started by the fixture, so the welcome track is already running when
 * a test begins.
 */
#include "core/util/SoundManager.h"
#include "playtest/MapPlay.h"

#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Sounds : testing::Test {
    Sounds() { game.start(); }
    Driver game{progress(1)};
};

TEST_F(Sounds, AnEffectStartsOnceAFrame) {
    game.audio.played.clear();
    playSound("click");
    playSound("click");
    game.step();
    playSound("click");
    // The two calls in one frame give one click, and the call after the step gives the second.
    EXPECT_THAT(game.audio.played, ElementsAre("click", "click"));
}

TEST_F(Sounds, TracksCrossFadeAndOneThatIsWantedBackPlaysOn) {
    playMusic("mainGame");
    game.wait(1s);
    // One second in, the old track is still fading out while the new one fades in.
    EXPECT_THAT(game.audio.audible(), UnorderedElementsAre("welcome", "mainGame"));
    playMusic("welcome");
    // Asking for welcome again turns the fade round, and mainGame has to stop entirely, not just
    // fall silent.
    game.wait(5s);
    EXPECT_THAT(game.audio.audible(), ElementsAre("welcome"));
    EXPECT_FALSE(SoundManager::getMusicInstance().soundIsPlaying("mainGame"));
}

TEST_F(Sounds, TheSwitchMutesAllAndIsRemembered) {
    game.press("button_sound_on_hud");
    playMusic("win");
    playSound("click");
    game.wait(0.5s);
    // Coming back from the background must not switch the sound on again.
    game.away(1s);
    EXPECT_THAT(game.audio.audible(), IsEmpty());

    game.restart();
    EXPECT_THAT(game.audio.audible(), IsEmpty());
    game.press("button_sound_off_hud");
    EXPECT_THAT(game.audio.audible(), ElementsAre("welcome"));
}

TEST_F(Sounds, TheBackgroundIsSilentAndEachPreferenceComesBack) {
    // Only the music is switched off, so after the return the click is heard and the track is not.
    game.store().set("musicOnOff", false);
    playSound("click");
    game.application().deactivate();
    EXPECT_THAT(game.audio.audible(), IsEmpty());
    game.application().activate();
    EXPECT_THAT(game.audio.audible(), ElementsAre("click"));
}

} // namespace
} // namespace harvelle
