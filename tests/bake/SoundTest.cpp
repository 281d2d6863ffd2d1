/*
 * Bakes short recipes and measures the sounds that come out: how long they last and how loud they
 * are, as a whole or in a stretch or band that sox cuts out. The tests on the fixture write
 * recipes and their sources, call bake(), and then listen to the results by id. Where they write
 * and bake a second time, the returned list shows which outputs the change reached. The tests of
 * integrated loudness work on clips made in memory instead, and the last test reads the sounds
 * that the build itself made.
 */
#include "BakeFixture.h"

#include "bake/Clip.h"
#include "bake/Levels.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <numbers>
#include <set>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class SoundTest : public BakeFixture {
protected:
    // The root asks for a loudness of -20, which a sound without a loudness of its own takes over.
    void writeRecipes(const std::string& recipes) const {
        write("audio/sounds.xml", "<sounds loudness='-20' step='0.1'>" + recipes + "</sounds>");
    }

    // With this header a plain note is one beat and a minute has 120 of them, so a beat lasts 0.5
    // s and a bar of four lasts 2 s.
    void writeTune(const std::string& bars) const {
        write("audio/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars + "\n");
    }

    // The effects work on what is read, not on the baked file: `trim 0.35 0.1` listens to the 0.1
    // s that start at 0.35 s.
    Clip listenTo(const std::string& id, const std::string& soxEffects = "") const {
        return Clip::fromSox({output / "audio/sounds" / (id + ".ogg")}, wordsOf(soxEffects));
    }
};

TEST_F(SoundTest, LayersAreTimedAndLevelledAndNeverClip) {
    const std::string tooLoud = "<sound id='too loud' loudness='0'><notes on='marimba'>DF</notes></sound>";
    writeRecipes(tooLoud + "<sound id='beeps'><synth at='0 0.5'>0.3 sine 440</synth></sound>");
    bake();
    // The beep starts at 0 and again at 0.5 and lasts 0.3 s, so the sound ends at 0.8 s.
    EXPECT_NEAR(listenTo("beeps").duration(), 0.8, 0.01);
    EXPECT_NEAR(listenTo("beeps").loudness(), -20, 0.5);
    // From 0.35 to 0.45 s lies the pause between the two beeps.
    EXPECT_LT(listenTo("beeps", "trim 0.35 0.1").peak(), -60);
    // A loudness of 0 cannot be had without clipping, so here the peak decides the level.
    EXPECT_NEAR(listenTo("too loud").peak(), -2, 0.9);

    writeRecipes(tooLoud + "<sound id='beeps' length='0.2'><synth>0.3 sine 440</synth></sound>");
    // The recipe of the other sound is the same as before, so it must not be baked again.
    EXPECT_THAT(bake(), ElementsAre("audio/sounds/beeps.ogg"));
    EXPECT_NEAR(listenTo("beeps").duration(), 0.2, 0.001);
}

TEST_F(SoundTest, ATuneLastsExactlyItsBeatsAndRingsOnIntoItsStart) {
    writeRecipes("<sound id='loop' effects='pad 0 1 reverb 80'><tune file='tune.abc' beats='4'/></sound>");
    writeTune("z3 C |");
    bake();
    // Four beats at 0.5 s each, compared exactly: a loop that is a little too long or short would
    // drift from its beat.
    EXPECT_EQ(listenTo("loop").duration(), 2.0);
    // The only note starts on the fourth beat, at 1.5 s. What sounds in the first 50 ms can only
    // be its reverberation, carried round from the end to the start.
    EXPECT_GT(listenTo("loop", "trim 0 0.05").peak(), -35);

    writeTune("z3 D |");
    // The recipe is unchanged here. The new note in the tune it names is enough to bake it again.
    EXPECT_THAT(bake(), ElementsAre("audio/sounds/loop.ogg"));
}

TEST_F(SoundTest, AGroupsLayersPlayUnderEachOfItsSounds) {
    const auto writeGroup = [&](const std::string& under) {
        writeRecipes("<group length='0.6'><synth at='0.4'>" + under +
                     "</synth><sound id='a'><synth>0.3 sine 440</synth></sound>"
                     "<sound id='b'><synth>0.3 sine 660</synth></sound></group>"
                     "<sound id='alone'><synth>0.3 sine 440</synth></sound>");
    };
    writeGroup("0.5 sine 880");
    bake();
    for (const std::string id : {"a", "b"}) {
        EXPECT_NEAR(listenTo(id).duration(), 0.6, 0.001) << id;
        // The sound's own layer ends at 0.3 s, so from 0.42 s on only the group's layer is heard.
        // That one would run to 0.9 s, but the group's length cuts it at 0.6.
        EXPECT_GT(listenTo(id, "trim 0.42 0.1").peak(), -20) << id;
    }
    EXPECT_NEAR(listenTo("alone").duration(), 0.3, 0.01);

    writeGroup("0.5 sine 990");
    // The sound outside the group does not depend on the group's layer and stays as it was.
    EXPECT_THAT(bake(), ElementsAre("audio/sounds/a.ogg", "audio/sounds/b.ogg"));
}

TEST_F(SoundTest, SpeechTakesOurOwnVariantOfAVoiceAndBendsAlongItsContour) {
    // The fundamental of espeak-ng's own English voice lies below 180 Hz, and that of a higher one does not.
    const auto lowShare = [&](const std::string& id, const std::string& part) {
        // Taken over the whole part rather than its loudest moment, so that both levels in the
        // difference cover the same stretch.
        const auto level = [](const Clip& clip) { return clip.loudness(clip.duration()); };
        return level(listenTo(id, part + " sinc -180")) - level(listenTo(id, part));
    };
    const auto writeVariant = [&](int pitch) {
        write("audio/voices/high", fmt::format("language variant\nname high\npitch {} 500\n", pitch));
    };
    writeVariant(300);
    const std::string words = "<speech>Aaaah, hello!</speech>";
    // Pitch and pace come from the outer group, the voice from the sound or the inner group. The
    // last two sounds differ only in the contour, so one can serve as the measure of the other.
    writeRecipes("<group pitch='50' pace='120'><sound id='high' voice='en+high'>" + words +
                 "</sound><group voice='en'><sound id='own'>" + words +
                 "</sound><sound id='rising' contour='0.4:0 0.5:1900 1:1900'>" + words +
                 "</sound></group></group>");
    bake();
    EXPECT_GT(lowShare("own", "") - lowShare("high", ""), 7);
    // The contour is flat up to 0.4 and raised from 0.5 on, so the opening keeps its low share and
    // the part from 0.8 s loses it.
    EXPECT_GT(lowShare("rising", "trim 0 0.4") - lowShare("rising", "trim 0.8"), 7);
    EXPECT_NEAR(lowShare("rising", "trim 0 0.4"), lowShare("own", "trim 0 0.4"), 1);

    writeVariant(310);
    // Only the voice file has changed, so only the sound that speaks with it is due.
    EXPECT_THAT(bake(), ElementsAre("audio/sounds/high.ogg"));
}

TEST_F(SoundTest, ABrokenRecipeFailsByName) {
    const std::pair<std::string, std::string> cases[] = {
        {"<notes on='marimba'>z</notes>", "silent"},
        {"<notes on='kazoo'>D</notes>", "kazoo"},
        {"<synth effects='sparkle'>0.1 sine 440</synth>", "sox failed"},
        {"<tune file='tune.abc' beats='12'/>", "tune.abc"},
        {"<speech voice='en' pitch='50' pace='150' contour='0.5:up'>Hi!</speech>", "'up' is not a number"},
        {"<speech voice='en' pitch='50' pace='150' contour='0.6:100 0.2:0'>Hi!</speech>", "rise up to 1"},
    };
    // The bars hold 4 + 3 + 4 = 11 beats, one short of the 12 that the case with the tune asks
    // for.
    writeTune("CDEF | CDE | CDEF |");
    for (const auto& [layer, problem] : cases) {
        writeRecipes("<sound id='bad'>" + layer + "</sound>");
        // Exactly one error per recipe, and it names the file and the sound as well as the
        // problem.
        EXPECT_THAT(tryBake().errors, ElementsAre(AllOf(HasSubstr("sounds.xml: bad: "), HasSubstr(problem))));
    }
}

TEST_F(SoundTest, LevelsGoByTheLoudest50MsEvenAtTheVeryStart) {
    writeRecipes("<sound id='blip'><synth>0.05 sine 440</synth></sound>"
                 "<sound id='tone'><synth>0.3 sine 440</synth></sound>");
    bake();
    const std::vector<Level> levels = levelsIn(output / "audio/sounds");
    ASSERT_THAT(levels, ElementsAre(Field(&Level::id, "blip"), Field(&Level::id, "tone")));
    // Both are levelled at -20 over a fifth of a second, into which the blip puts all of its 50 ms.
    EXPECT_NEAR(levels[0].burst, -14, 0.5);
    // A steady tone is as loud over 50 ms as over a fifth of a second, so its burst stays at -20.
    EXPECT_NEAR(levels[1].burst, -20, 0.5);
    // The median of -14 and -20 is -17, which puts the two bursts 3 above and 3 below it.
    EXPECT_NEAR(levels[0].against, 3, 0.5);
    EXPECT_NEAR(levels[1].against, -3, 0.5);
    EXPECT_THAT(levelTable(levels), HasSubstr("| +3.0 | -20.0 | -10.0 |"));

    EXPECT_THAT([&] { levelsIn(output / "textures"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no sounds")));
}

/// A sine of `decibels` peak in each of `channels`, from the left.
Clip tone(double seconds, double frequency, double decibels, int channels = Clip::CHANNELS) {
    const auto frames = static_cast<std::size_t>(seconds * Clip::RATE);
    // Starts as zeros, so the channels that the loop below leaves out are silent.
    std::vector<float> samples(frames * Clip::CHANNELS);
    // From decibels to a factor: -20 gives 0.1.
    const double amplitude = std::pow(10, decibels / 20);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / Clip::RATE;
        for (int channel = 0; channel < channels; ++channel)
            samples[frame * Clip::CHANNELS + channel] =
                static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * time));
    }
    return Clip(std::move(samples));
}

/// `first`, then `second`.
Clip followed(Clip first, const Clip& second) {
    // Mixing at the very end of the clip lengthens it. `first` is a copy, so the caller's clip
    // stays as it was.
    first.mix(second, first.duration());
    return first;
}

TEST(IntegratedLoudness, WeighsATonesLevelAndPitchAndGatesOutSilenceAndQuietPassages) {
    const double silence = -std::numeric_limits<double>::infinity();
    // The figures follow from blocks of 0.4 s that start every 0.1 s. One channel of two has half
    // the power, 3.01 dB less; 0.1 s of tone fills a quarter of a block, 6 dB less. In 2 s of tone
    // 17 blocks fit whole, and three more hold 3/4, 1/2 and 1/4 of it: 18.5 / 20 is -0.34 dB,
    // hence -20.3. A passage at -36 is too far under the rest to count, one at -26 is not, and
    // below -70 nothing counts.
    const struct {
        const char* signal;
        Clip clip;
        double lufs;
        double within;
    } cases[] = {
        {"1 kHz at -20 dB", tone(3, 1000, -20), -20, 0.05},
        {"1 kHz at -20 dB on one channel", tone(3, 1000, -20, 1), -23.01, 0.05},
        {"0.1 s at -20 dB, one block with silence", tone(0.1, 1000, -20), -26.0, 0.1},
        // Only the blocks that straddle the end of the tone count against it.
        {"2 s at -20 dB, then 4 s of silence", followed(tone(2, 1000, -20), tone(4, 1000, -100)), -20.3, 0.1},
        {"2 s at -20 dB, then 2 s at -36", followed(tone(2, 1000, -20), tone(2, 1000, -36)), -20.3, 0.1},
        {"2 s at -20 dB, then 2 s at -26", followed(tone(2, 1000, -20), tone(2, 1000, -26)), -22.0, 0.1},
        {"silence", tone(1, 1000, -200), silence, 0},
        {"1 kHz at -75 dB", tone(1, 1000, -75), silence, 0},
        {"nothing", Clip(), silence, 0},
    };
    for (const auto& test : cases) {
        // Infinity minus infinity is not a number, so EXPECT_NEAR could not compare the silent
        // cases.
        if (test.lufs == silence)
            EXPECT_EQ(test.clip.integratedLoudness(), silence) << test.signal;
        else
            EXPECT_NEAR(test.clip.integratedLoudness(), test.lufs, test.within) << test.signal;
    }

    // The head hears high tones louder, and hardly hears the lowest.
    const double reference = tone(3, 1000, -20).integratedLoudness();
    EXPECT_NEAR(tone(3, 10000, -20).integratedLoudness() - reference, 3.3, 0.3);
    EXPECT_LT(tone(3, 20, -20).integratedLoudness() - reference, -8);
}

TEST_F(SoundTest, ATuneIsLevelledByItsIntegratedLoudness) {
    // Its loudest fifth of a second lies some 9 dB above its whole.
    writeRecipes("<sound id='loop'><tune file='tune.abc' beats='8'/></sound>");
    // A chord over four beats, then a bar that is mostly rest. The gap between the two measures
    // comes from that second bar: levelled by its loudest moment, the tune would come out near -20
    // in the last check instead of above -17.
    writeTune("[CEGc]4 | z/ C/ z3 |");
    bake();
    EXPECT_NEAR(listenTo("loop").integratedLoudness(), -20, 0.3);
    EXPECT_GT(listenTo("loop").loudness(), -17);
}

/// What the build baked from the game's own recipes.
fs::path bakedSounds() {
    // Starts from the running program's own path, so the working directory does not matter. /proc
    // ties it to Linux.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "share/harvelle/media/audio/sounds";
}

TEST(BakedSounds, NoEffectThatMarksProgressIsLostUnderTheOthers) {
    // Heard at every move or at every touch, and so kept under the rest.
    const std::set<std::string> quiet = {"swipe_2_candies_op1", "clack", "click", "click_on_booster",
                                         "close_button_op1",    "wheel2"};
    constexpr double MOST_UNDER_THE_MEDIAN = 4;
    // A folder without sounds makes levelsIn throw, so the loop cannot pass by having nothing to
    // check.
    for (const Level& level : levelsIn(bakedSounds()))
        if (!quiet.contains(level.id)) {
            EXPECT_GT(level.against, -MOST_UNDER_THE_MEDIAN) << level.id;
        }
}

} // namespace
} // namespace bake
