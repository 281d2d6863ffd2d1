/*
 * Feeds damaged level and language files to a running game and expects it to refuse them or carry
 * on. The changed text goes into game.files.texts under the path that the game reads, and is
 * cleared before the next sound file is fetched. Levels are altered either by support::mutated()
 * or by redesigned(), which swaps values in known places. A fixed seed repeats the same choices in
 * each run.
 */
#include "core/controllers/LevelController.h"
#include "core/screens/game/Attempt.h"
#include "playtest/BoardPlay.h"
#include "playtest/MapPlay.h"
#include "playtest/Wayfinding.h"
#include "support/Mutation.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <regex>

namespace harvelle {
namespace {

using namespace playtest;
using platform::Random;

/// A place in a level file, and values that the reader takes there.
struct Field {
    // The span runs from the first place where this mark occurs to the next `before`, so only the
    // first amount= of a level is ever changed.
    std::string after;
    std::string before;
    std::vector<std::string> values;
    int mostChanges = 1;
};

/// Changed bytes seldom get past the reader. These changes do, and make levels that no designer would.
std::string redesigned(std::string xml, Random& random) {
    const Field fields[] = {
        {"<tiles>", "</tiles>", {"0", "1", "5", "26", "33", "48"}, 80},
        {"<initial_items>",
         "</initial_items>",
         {"1", "7", "8", "9", "13", "14", "17", "18", "19", "20", "21", "23", "24", "25", "27", "48", "54",
          "55"},
         80},
        {"<overlay>", "</overlay>", {"1", "2"}, 60},
        {"tutorial=", ">", {"1", "2", "4", "7", "9", "12", "14", "17", "18", "20", "22", "23", "99", "-1"}},
        {"<goals", "amount", {"0", "1", "2", "3", "4", "5", "6", "7"}},
        {"amount=", ">", {"0", "1", "100000000"}},
        {"<stars>", "</stars>", {"0", "-5", "100000000"}, 3},
        {"<available>", "</available>", {"true", "false"}, 6},
    };
    // A number that is the key of a flag stays as it is: in 12">true the lookahead rejects 12, and
    // \b stops the match from falling back to the 1.
    const std::regex value("-?[0-9]+(?!\">(true|false))\\b|true|false");
    for (const Field& field : fields) {
        // Drawing 0 from below(2) leaves the field alone; otherwise a field with mostChanges 80
        // gets 1 to 80 changes, and the same value may be hit twice.
        for (int changes = random.below(2) * (1 + random.below(field.mostChanges)); changes > 0; --changes) {
            // Found anew for each change, because replacing 1 by 100000000 alters the length and
            // invalidates iterators into the text.
            const auto first = xml.cbegin() + static_cast<long>(xml.find(field.after));
            const auto last = xml.cbegin() + static_cast<long>(xml.find(field.before, first - xml.cbegin()));
            const std::vector<std::ssub_match> values(std::sregex_token_iterator(first, last, value), {});
            const std::ssub_match& chosen = anyOf(values, random);
            xml.replace(chosen.first, chosen.second, anyOf(field.values, random));
        }
    }
    return xml;
}

TEST(MutatedFiles, ALevelIsRefusedOrPlaysWithoutCrashOrHang) {
    constexpr int LEVEL = 31;
    constexpr int ROUNDS = 200;
    const std::string path = fmt::format("media/levels/level{}.xml", LEVEL);
    Options options = progress(LEVEL - 1, 3, {{"boosterPlusOne", {-1, 999, 999, 999, 999, 999, 0}}});
    Driver game(options);
    game.log.recording = false;
    game.start();

    Random random(1);
    int played = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        // Without this, drawing level 31 itself would read back the previous round's damage as a
        // sound file.
        game.files.texts.clear();
        const std::string sound =
            *game.files.read(fmt::format("media/levels/level{}.xml", random.below(121)));
        game.files.texts[path] = round % 2 == 0 ? support::mutated(sound, random) : redesigned(sound, random);
        if (!LevelController::getLevel(LEVEL))
            continue;

        ++played;
        SCOPED_TRACE(game.files.texts[path]);
        game.level(LEVEL);
        game.wait(3.5s);
        for (int step = 0; step < 8 && !levelIsOver(); ++step) {
            if (step % 4 == 3)
                tryBooster(game, random);
            ASSERT_NO_THROW(playOn(game, random));
        }
    }
    // Of 200 rounds more than 50 must be playable and at least one refused, or the changes are too
    // harsh or too mild to test both outcomes.
    EXPECT_GT(played, ROUNDS / 4);
    EXPECT_LT(played, ROUNDS);
}

TEST(MutatedFiles, TheGameRunsOnAnyLanguageFile) {
    Options options = progress(11);
    options.allowMissingMedia = true;
    Driver game(options);
    Random random(1);
    for (const std::string language : {"en", "de", "fr", "es", "ru"}) {
        game.files.texts.clear();
        std::string text = *game.files.read("media/lang/" + language + ".txt");
        for (int round = 0; round < 3; ++round) {
            // A cut leaves too little to go on with.
            for (int changes = 0; changes < 100; ++changes) {
                // From 5000 characters a result of 4901 is kept and one of 4900 dropped. Kept
                // changes pile up, also over the rounds of a language.
                if (std::string next = support::mutated(text, random); next.size() + 100 > text.size())
                    text = std::move(next);
            }
            // Every language is served as the English file. The third round keeps only the first
            // 99 characters and damages those once more.
            game.files.texts["media/lang/en.txt"] =
                round < 2 ? text : support::mutated(text.substr(0, 99), random);
            game.restart();
            for (const char* button : {"shop_button", "box_lives", "button_wheel"}) {
                choose(game, button);
                choose(game, "close_button");
            }
            tapLevel(game, 12);
            game.level(12);
            game.wait(3s);
            EXPECT_EQ(game.screen(), SCREEN_INGAME);
        }
    }
}

} // namespace
} // namespace harvelle
