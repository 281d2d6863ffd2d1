/*
 * Drives delays, timers, tweens, movie clips and asset loading through fixed steps of a sixtieth
 * of a second and checks on which step, and in which order, their effects appear. Callbacks leave
 * their names in the fixture's notes, which are compared at the end. Work hangs on an Owner, a
 * node or a Juggler, and several tests end one of these while its work is pending or even running.
 * The loading tests also move the device's clock, by which the uploads of a frame are rationed.
 */
#include "display/AssetManager.h"
#include "display/DisplayFixture.h"
#include "display/MovieClip.h"
#include "platform/desktop/SdlImages.h"
#include "support/TemporaryFolder.h"

namespace display {
namespace {

class Time : public DisplayFixture {
protected:
    Owner owner;
    Quad& quad = addQuad(stage, {0, 0, 10, 10});
};

TEST_F(Time, ThreeTenthsOfASecondEndOnTheEighteenthStepInTheOrderOfAdding) {
    // The 500 hours already on the clock must not shift the step on which 0.3 s ends.
    runtime.juggler().advance(500h);
    owner.delay(0.3s, note("first call"));
    quad.tween(0.3s, Transition::easeOutBack).to(Prop::x, 0.7).then(note("tween"));
    // Due after 0.29 s, between step 17 (0.283 s) and step 18 (0.3 s), it falls into the same step
    // as the others and still runs last, because it was added last.
    owner.delay(0.29s, note("second call"));
    step(17);
    EXPECT_THAT(notes, IsEmpty());
    step();
    EXPECT_THAT(notes, ElementsAre("first call", "tween", "second call"));
    // An exact comparison: easeOutBack overshoots on its way, but the end value has to be the one
    // asked for.
    EXPECT_EQ(quad.x(), 0.7);
}

TEST_F(Time, WhatIsAddedDuringAnAdvanceWaitsForTheNext) {
    owner.delay(0s, [&] {
        owner.delay(0s, note("call"));
        quad.tween(0s).to(Prop::x, 5).then(note("tween"));
    });
    step();
    EXPECT_THAT(notes, IsEmpty());
    step();
    EXPECT_THAT(notes, ElementsAre("call", "tween"));
    EXPECT_EQ(quad.x(), 5);
}

// While the runtime is stopped, delay and everyFrame stand still but timeout and interval go on.
// The 12 steps count 0.2 s for them, so with the 2.9 s of idling the third tick, due at 3 s, is
// reached. "chained" is due at 0.5 + 1 = 1.5 s, counted from when its parent was due and not from
// the end of the idling.
TEST_F(Time, OnlyTimersGoOnInTheBackgroundAndKeepTheirOrder) {
    owner.delay(0.1s, note("delay"));
    owner.everyFrame(note("frame"));
    owner.timeout(2.5s, note("late"));
    owner.timeout(0.5s, [&] { owner.timeout(1s, note("chained")); });
    owner.interval(1s, note("tick"));
    runtime.stop();
    step(12);
    runtime.idle(2.9s);
    EXPECT_THAT(notes, ElementsAre("tick", "chained", "tick", "late", "tick"));
}

TEST_F(Time, WorkMayBeEndedByWorkThatIsDueInTheSameStep) {
    auto doomed = std::make_unique<Owner>();
    Task ticking;
    // A millisecond fits sixteen times into a step, yet cancelling from inside the callback must
    // leave it at one run. The callback refers to the variable, which is assigned before the first
    // step can run it.
    ticking = owner.interval(1ms, [&] {
        ticking.cancel();
        notes.emplace_back("once");
    });
    // Destroys the owner from within its own work; the call and the tween due in the same step
    // must then not run.
    doomed->delay(0s, [&] { doomed.reset(); });
    doomed->delay(0s, note("call"));
    doomed->tween(quad, 0s).then(note("tween"));
    step(3);
    EXPECT_THAT(notes, ElementsAre("once"));
    EXPECT_FALSE(ticking.active());
}

TEST_F(Time, CancelledWorkLetsGoOfWhatItHolds) {
    const auto held = std::make_shared<int>();
    owner.delay(1h, [held] {});
    owner.interval(1h, [held] {});
    owner.animate(1h, Transition::linear, [held](double) {});
    owner.cancelAll();
    step();
    // Only the local pointer is left: cancelling has to destroy the callbacks with their copies,
    // not just keep them from running for an hour.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Time, ATweenEndsSilentlyWithItsTarget) {
    Quad& other = addQuad(stage, {0, 0, 10, 10});
    Quad& third = addQuad(stage, {0, 0, 10, 10});
    owner.tween(quad, 0.1s).fadeTo(0).then(note("stopped"));
    owner.tween(other, 0.1s).fadeTo(0).then(note("removed"));
    // Here the target goes while its tween is starting, unlike the two below, which are stopped
    // before their first step.
    owner.tween(third, 0.1s).fadeTo(0).onStart([&] { third.dispose(); }).then(note("disposed"));
    quad.stopTweens();
    other.removeFromParent();
    step(10);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(quad.alpha(), 1);
}

// The start is read when the delay ends, so x runs from 10 and not from 0. After 9 steps the tween
// is 0.05 s in, halfway from 10 to 70, at 40. After 13 it is a sixth of the way back, at 70 - 10 =
// 60. Step 18 ends the second swing at 10, and only then is the quad disposed of.
TEST_F(Time, ATweenReadsItsStartAfterItsDelayAndSwingsBackToIt) {
    quad.tween(0.1s).after(0.1s).to(Prop::x, 70).yoyo(2).then([&] { EXPECT_EQ(quad.x(), 10); }).thenDispose();
    step(3);
    quad.setX(10);
    step(6);
    EXPECT_NEAR(quad.x(), 40, 1e-6);
    step(4);
    EXPECT_NEAR(quad.x(), 60, 1e-6);
    step(5);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(Time, WorkOnAnotherClockMovesAndEndsWithThatClock) {
    auto clock = std::make_unique<Juggler>();
    const Task tween = quad.tween(1s).to(Prop::x, 100).on(*clock).task();
    Task call = quad.delay(1s, note("call"), *clock);
    // These steps move the runtime's juggler only, so x is 50 after half a second of the other
    // clock alone.
    step(10);
    clock->advance(0.5s);
    EXPECT_EQ(quad.x(), 50);
    clock.reset();
    EXPECT_FALSE(tween.active() || call.active());
    // A task may outlive its clock, and cancelling it then must do no harm.
    call.cancel();
}

TEST_F(Time, AClipPlaysOnceOrUpToAFrame) {
    auto& clip =
        stage.add<MovieClip>(std::vector{plainTexture(1, 1), plainTexture(2, 1), plainTexture(3, 1)}, 12);
    // At 12 frames a second each picture lasts five steps, and its width tells which one is shown.
    // Step 15 ends the last picture and puts the clip back on its first.
    clip.playOnce();
    step(14);
    EXPECT_EQ(clip.width(), 3);
    step();
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_FALSE(clip.isPlaying());

    clip.playTo(2);
    step(60);
    EXPECT_EQ(clip.currentFrame(), 2);
    clip.loop();
    // Looping goes on from where the clip stands: 25 steps are five frames, and (2 + 5) mod 3 = 1.
    step(25);
    EXPECT_EQ(clip.currentFrame(), 1);
}

// An upload can take a frame's time: ten megabytes a frame keep the loading screen moving.
TEST_F(Time, LoadedPicturesGoUpAFramesShareAtATimeAndNotOnceMoreInStepsThatCatchUp) {
    support::TemporaryFolder media;
    device.files.mediaFolders = {media.path()};
    std::filesystem::create_directory(media.path() / "art");
    const auto write = [&](const char* name, int width, int height) {
        platform::desktop::savePng(platform::Bitmap::transparent(width, height),
                                   (media.path() / "art" / name).string() + ".png");
    };
    // At four bytes a pixel a has 10.88 million bytes, b and c 6.4 million each. Two frames'
    // shares hold a and b, 17.28 million, but not c as well.
    write("a", 1700, 1600); // more than a frame's share
    write("b", 1600, 1000); // and with the rest of a, less
    write("c", 1600, 1000); // which leaves too little for c
    AssetManager assets;
    std::vector<double> progress;
    assets.load({"media/art"}, [&](double share) { progress.push_back(share); });
    const auto frame = [&](Seconds passed) {
        device.clock.advance(passed);
        step();
    };

    frame(FRAME);
    EXPECT_THAT(progress, ElementsAre(0.25));
    // A step without time on the device's clock, as when the game catches up, brings no new share,
    // so a stays unfinished.
    frame(0s);
    EXPECT_FALSE(assets.findTexture("a"));
    frame(FRAME);
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75));
    EXPECT_TRUE(assets.findTexture("b"));
    EXPECT_FALSE(assets.findTexture("c"));
    // Half a frame does not renew the share either; the two halves together do, and c goes up.
    frame(FRAME / 2);
    EXPECT_EQ(progress.size(), 3);
    frame(FRAME / 2);
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75, 1.0));
    EXPECT_TRUE(assets.findTexture("c"));
}

// A font's page goes up whole, so it waits for a frame with room for it, and one larger than a frame's share
// has a frame to itself.
TEST_F(Time, AFontPageCountsAgainstAFramesShare) {
    support::TemporaryFolder media;
    device.files.mediaFolders = {media.path()};
    const auto write = [&](const char* name, int width, int height) {
        platform::desktop::savePng(platform::Bitmap::transparent(width, height),
                                   (media.path() / "art" / name).string() + ".png");
    };
    // This has to come before the pictures: nothing else here creates the art folder into which
    // they are saved.
    media.write("art/b.fnt", R"(<font><info face="B" size="40"/><common lineHeight="40"/>
        <pages><page file="b.png"/></pages><chars/></font>)");
    write("a", 1600, 1000);
    write("b", 1700, 1600); // the font's page, more than a frame's share
    write("c", 1000, 1000);
    AssetManager assets;
    std::vector<double> progress;
    assets.load({"media/art"}, [&](double share) { progress.push_back(share); });
    const auto frame = [&] {
        device.clock.advance(FRAME);
        step();
    };

    // The picture a takes 6.4 million bytes of the first frame, which leaves too little for the
    // font's page of 10.88 million. That page then has the second frame to itself, and c follows
    // in the third.
    frame();
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5));
    frame();
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75));
    frame();
    EXPECT_THAT(progress, ElementsAre(0.25, 0.5, 0.75, 1.0));
}

TEST(Transitions, GoFromZeroToOneWithoutJumps) {
    using namespace Transition;
    // The values are rounded to four places, hence the 1e-4 below. For instance, easeIn gives
    // 0.25³ = 0.0156, and easeInOut gives half of easeIn at 0.5, 0.125 / 2 = 0.0625.
    const std::pair<Easing, double> atAQuarter[] = {
        {linear, 0.25},           {easeIn, 0.0156},           {easeOut, 0.5781},
        {easeInOut, 0.0625},      {easeInBack, -0.0641},      {easeOutBack, 0.8174},
        {easeInOutBack, -0.0438}, {easeOutBounce, 0.4727},    {easeInElastic, -0.0055},
        {easeOutElastic, 0.9116}, {easeInOutElastic, -0.0078}};
    for (const auto& [easing, expected] : atAQuarter) {
        SCOPED_TRACE(expected);
        EXPECT_NEAR(easing(0), 0, 1e-12);
        EXPECT_NEAR(easing(0.25), expected, 1e-4);
        EXPECT_NEAR(easing(1), 1, 1e-12);
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(easing(step / 1000.0), easing((step + 1) / 1000.0), 0.02);
    }
}

} // namespace
} // namespace display
