#include "BakeFixture.h"

#include "bake/Clip.h"
#include "bake/Levels.h"

#include <fmt/format.h>
#include <set>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class SoundTest : public BakeFixture {
protected:
    void writeRecipes(const std::string& recipes) const {
        write("audio/sounds.xml", "<sounds loudness='-20' step='0.1'>" + recipes + "</sounds>");
    }

    void writeTune(const std::string& bars) const {
        write("audio/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + bars + "\n");
    }

    Clip listenTo(const std::string& id, const std::string& soxEffects = "") const {
        return Clip::fromSox({output / "audio/sounds" / (id + ".ogg")}, wordsOf(soxEffects));
    }
};

TEST_F(SoundTest, LayersAreTimedAndLevelledAndNeverClip) {
    const std::string tooLoud = "<sound id='too loud' loudness='0'><notes on='marimba'>DF</notes></sound>";
    writeRecipes(tooLoud + "<sound id='beeps'><synth at='0 0.5'>0.3 sine 440</synth></sound>");
    bake();
    EXPECT_NEAR(listenTo("beeps").duration(), 0.8, 0.01);
    EXPECT_NEAR(listenTo("beeps").loudness(), -20, 0.5);
    EXPECT_LT(listenTo("beeps", "trim 0.35 0.1").peak(), -60);
    EXPECT_NEAR(listenTo("too loud").peak(), -2, 0.9);

    writeRecipes(tooLoud + "<sound id='beeps' length='0.2'><synth>0.3 sine 440</synth></sound>");
    EXPECT_THAT(bake(), ElementsAre("audio/sounds/beeps.ogg"));
    EXPECT_NEAR(listenTo("beeps").duration(), 0.2, 0.001);
}

TEST_F(SoundTest, ATuneLastsExactlyItsBeatsAndRingsOnIntoItsStart) {
    writeRecipes("<sound id='loop' effects='pad 0 1 reverb 80'><tune file='tune.abc' beats='4'/></sound>");
    writeTune("z3 C |");
    bake();
    EXPECT_EQ(listenTo("loop").duration(), 2.0);
    EXPECT_GT(listenTo("loop", "trim 0 0.05").peak(), -35);

    writeTune("z3 D |");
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
        EXPECT_GT(listenTo(id, "trim 0.42 0.1").peak(), -20) << id;
    }
    EXPECT_NEAR(listenTo("alone").duration(), 0.3, 0.01);

    writeGroup("0.5 sine 990");
    EXPECT_THAT(bake(), ElementsAre("audio/sounds/a.ogg", "audio/sounds/b.ogg"));
}

TEST_F(SoundTest, SpeechTakesOurOwnVariantOfAVoiceAndBendsAlongItsContour) {
    // The fundamental of espeak-ng's own English voice lies below 180 Hz, and that of a higher one does not.
    const auto lowShare = [&](const std::string& id, const std::string& part) {
        const auto level = [](const Clip& clip) { return clip.loudness(clip.duration()); };
        return level(listenTo(id, part + " sinc -180")) - level(listenTo(id, part));
    };
    const auto writeVariant = [&](int pitch) {
        write("audio/voices/high", fmt::format("language variant\nname high\npitch {} 500\n", pitch));
    };
    writeVariant(300);
    const std::string words = "<speech>Aaaah, hello!</speech>";
    writeRecipes("<group pitch='50' pace='120'><sound id='high' voice='en+high'>" + words +
                 "</sound><group voice='en'><sound id='own'>" + words +
                 "</sound><sound id='rising' contour='0.4:0 0.5:1900 1:1900'>" + words +
                 "</sound></group></group>");
    bake();
    EXPECT_GT(lowShare("own", "") - lowShare("high", ""), 7);
    EXPECT_GT(lowShare("rising", "trim 0 0.4") - lowShare("rising", "trim 0.8"), 7);
    EXPECT_NEAR(lowShare("rising", "trim 0 0.4"), lowShare("own", "trim 0 0.4"), 1);

    writeVariant(310);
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
    writeTune("CDEF | CDE | CDEF |");
    for (const auto& [layer, problem] : cases) {
        writeRecipes("<sound id='bad'>" + layer + "</sound>");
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
    EXPECT_NEAR(levels[1].burst, -20, 0.5);
    EXPECT_NEAR(levels[0].against, 3, 0.5);
    EXPECT_NEAR(levels[1].against, -3, 0.5);
    EXPECT_THAT(levelTable(levels), HasSubstr("| +3.0 | -20.0 | -10.0 |"));

    EXPECT_THAT([&] { levelsIn(output / "textures"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no sounds")));
}

/// What the build baked from the game's own recipes.
fs::path bakedSounds() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "share/harvelle/media/audio/sounds";
}

TEST(BakedSounds, NoEffectThatMarksProgressIsLostUnderTheOthers) {
    // Heard at every move or at every touch, and so kept under the rest.
    const std::set<std::string> quiet = {"swipe_2_candies_op1", "clack", "click", "click_on_booster",
                                         "close_button_op1",    "wheel2"};
    constexpr double MOST_UNDER_THE_MEDIAN = 4;
    for (const Level& level : levelsIn(bakedSounds()))
        if (!quiet.contains(level.id)) {
            EXPECT_GT(level.against, -MOST_UNDER_THE_MEDIAN) << level.id;
        }
}

} // namespace
} // namespace bake
