#include "BakeFixture.h"

#include "bake/Clip.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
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

TEST_F(SoundTest, ABrokenRecipeFailsByName) {
    const std::pair<std::string, std::string> cases[] = {
        {"<notes on='marimba'>z</notes>", "silent"},
        {"<notes on='kazoo'>D</notes>", "kazoo"},
        {"<synth effects='sparkle'>0.1 sine 440</synth>", "sox failed"},
        {"<tune file='tune.abc' beats='12'/>", "tune.abc"},
    };
    writeTune("CDEF | CDE | CDEF |");
    for (const auto& [layer, problem] : cases) {
        writeRecipes("<sound id='bad'>" + layer + "</sound>");
        EXPECT_THAT(tryBake().errors, ElementsAre(AllOf(HasSubstr("sounds.xml: bad: "), HasSubstr(problem))));
    }
}

} // namespace
} // namespace bake
