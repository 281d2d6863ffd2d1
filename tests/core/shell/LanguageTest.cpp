/*
 * Checks the language files, how they are parsed and which one the game picks. Some tests read the
 * media files straight from a test device, without a game, and compare every language with English
 * or with the fonts. Others start a game, because the choice of language, the filled placeholders
 * and the texts in boxes exist only there. The helpers at the top turn a text into its
 * placeholders, a code into its texts and a box into the texts it shows.
 */
#include "core/util/Language.h"
#include "core/screens/Tutorial/Tutorial.h"
#include "core/ui/AboutBox.h"
#include "playtest/Controls.h"
#include "playtest/MapPlay.h"
#include "playtest/PlainLevel.h"

#include <gmock/gmock.h>

namespace harvelle {
namespace {

using namespace playtest;

// Takes the brace and the two characters after it, so it expects one digit, as in {0}. A multiset
// is used because a text with {0} twice differs from one that has it once.
std::multiset<std::string> placeholdersIn(const std::string& text) {
    std::multiset<std::string> placeholders;
    for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        placeholders.insert(text.substr(at, 3));
    return placeholders;
}

Language::Texts textsOf(const platform::Files& files, std::string_view code) {
    return Language::parse(files.read("media/lang/" + std::string(code) + ".txt").value());
}

// Picks the texts by the type of box they lie in, so that the map or board behind the box adds
// nothing.
template <class Box>
std::vector<std::string> textsIn(const Driver& game) {
    std::vector<std::string> texts;
    for (const Sight& sight : game.sights()) {
        if (sight.isText && isIn<Box>(sight.node))
            texts.push_back(sight.words);
    }
    return texts;
}

TEST(Language, ReadsEntriesWithoutTrimmingAndLetsTheLastWin) {
    // Entries end at a semicolon and fields at a bar. A # becomes a line break, a third field is
    // dropped together with the line break in it, the space before C stays part of the key, and D
    // without a text reads as undefined.
    EXPECT_EQ(Language::parse("A|first;B|two#lines|dropped\n; C|c;D;A|last"),
              (Language::Texts{{"A", "last"}, {"B", "two\nlines"}, {" C", "c"}, {"D", "undefined"}}));
}

TEST(Language, FillsPlaceholdersAndFallsBack) {
    Options options = progress(1);
    options.files["media/lang/en.txt"] = "T|{1} {0} {0} {2}";
    options.allowMissingMedia = true;
    Driver game(options);
    game.start();
    // One argument may fill several places, while {2}, which has no argument, stays as it is.
    EXPECT_EQ(Language::getString("T", 3, "hens"), "hens 3 3 {2}");
    EXPECT_EQ(Language::getString("NOTHING"), "undefined");
}

TEST(Language, TheStoredChoiceComesBeforeTheDevices) {
    // The stored code wins, then the device's, then English for a device language the game does
    // not have. A stored value that is no known code, like the last one, counts as none.
    const struct {
        std::string stored, device, chosen;
    } cases[] = {{"fr", "de", "fr"}, {"", "de", "de"}, {"", "pt", "en"}, {"../x", "ru", "ru"}};
    for (const auto& [stored, device, chosen] : cases) {
        Options options = progress(1, 3, {{"lang", stored}});
        options.device.language = device;
        Driver game(options);
        game.start();
        // The choice is written back, so an unusable stored code is replaced.
        EXPECT_EQ(game.stored("lang"), chosen);
        EXPECT_EQ(Language::getString("PLAY"), textsOf(game.files, chosen).at("PLAY"));
    }
}

TEST(Language, EveryLanguageHasEveryKeyWithItsPlaceholders) {
    const support::TestDevice device;
    const platform::Files& files = device.files;
    const auto placeholdersByKey = [&files](std::string_view code) {
        std::map<std::string, std::multiset<std::string>> placeholders;
        for (const auto& [key, text] : textsOf(files, code)) {
            EXPECT_THAT(text, testing::Not(testing::AnyOf("", "undefined"))) << code << " " << key;
            placeholders[key] = placeholdersIn(text);
        }
        return placeholders;
    };
    // The maps are compared with their keys, so a missing key, an extra one and a different set of
    // placeholders all fail.
    for (const std::string_view code : Language::CODES)
        EXPECT_THAT(placeholdersByKey(code), testing::ContainerEq(placeholdersByKey("en"))) << code;
}

TEST(Language, TheCreditsAndTheLessonOfAnUnknownCodeSpeakThePlayersLanguage) {
    const auto creditsAndLesson = [](std::string_view code) {
        // The level carries a tutorial number that has no lesson of its own, so a general text has
        // to appear, and in the chosen language.
        Driver game(withLevel({.tutorial = 99}, {{"levelsCompleted", 1}, {"lang", std::string(code)}}));
        game.start();
        choose(game, "button_bl");
        std::vector<std::string> texts = textsIn<AboutBox>(game);
        choose(game, "close_button");
        game.level(2);
        game.wait(3s);
        for (std::string& text : textsIn<Tutorial>(game))
            texts.push_back(std::move(text));
        return texts;
    };
    const std::vector<std::string> english = creditsAndLesson(Language::ENGLISH);
    // One text from the credits and one from the lesson. Without this check two empty lists would
    // pass the loop below.
    ASSERT_EQ(english.size(), 2);
    for (const std::string_view code : Language::CODES) {
        if (code == Language::ENGLISH)
            continue;
        const std::vector<std::string> texts = creditsAndLesson(code);
        EXPECT_EQ(texts.size(), english.size()) << code;
        // A text that equals an English one was not translated.
        for (const std::string& text : texts)
            EXPECT_THAT(english, testing::Not(testing::Contains(text))) << code;
    }
}

TEST(Language, EveryFontHasEveryLetterOfEveryText) {
    const support::TestDevice device;
    const platform::Files& files = device.files;
    std::set<char32_t> letters;
    for (const std::string_view code : Language::CODES) {
        for (const auto& [key, text] : textsOf(files, code)) {
            // A path built from UTF-8 hands its text back as whole code points, which is what the
            // fonts list.
            const auto decoded = std::filesystem::path(std::u8string(text.begin(), text.end())).u32string();
            letters.insert(decoded.begin(), decoded.end());
        }
    }
    // A line break is not drawn, so no font needs a picture for it.
    letters.erase(U'\n');
    for (const std::string font : {"Brown", "Pink", "White", "Shout", "Ink"}) {
        const std::string description = files.read("media/fonts/" + font + ".fnt").value();
        // The closing quote belongs to the search: without it, letter 65 would also be found in
        // id="652".
        for (const std::uint32_t letter : letters)
            EXPECT_NE(description.find("<char id=\"" + std::to_string(letter) + '"'), std::string::npos)
                << font << " lacks " << letter;
    }
}

} // namespace
} // namespace harvelle
