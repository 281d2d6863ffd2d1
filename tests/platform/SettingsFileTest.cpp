/*
 * Feeds settings text to the parser, from the shipped example through single mistakes to random
 * damage, and checks the values read or the message of the exception. Most checks go through
 * errorOf, which turns a refusal into its text.
 */
#include "platform/desktop/SettingsFile.h"

#include "platform/desktop/FolderFiles.h"
#include "support/Mutation.h"

#include <gmock/gmock.h>

namespace platform::desktop {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string EXAMPLE = HARVELLE_DOCS "/settings.example.json";

// Starts from fresh settings on each call, so one case cannot affect the next. Exceptions of
// another type pass through and fail the test.
std::string errorOf(const std::string& text) {
    try {
        SettingsFile().apply(text);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(SettingsFile, ReadsTheExampleAndChangesOnlyWhatIsGiven) {
    SettingsFile file;
    file.load(EXAMPLE);
    // Applied on top of the loaded file: the language changes and the manufacturer beside it
    // stays.
    file.apply(R"({"device": {"language": "ru"}})");
    EXPECT_THAT(file.settings.communityPage, HasSubstr("https://"));
    EXPECT_EQ(file.device.manufacturer, "Linux");
    EXPECT_EQ(file.device.language, "ru");
}

TEST(SettingsFile, NamesTheMistake) {
    const std::pair<const char*, const char*> cases[]{
        {"", "line 1"},
        {"{\n\"credits\": }", "line 2"},
        {"[]", "one JSON object"},
        {R"({"credit": ""})", R"(unknown key "credit")"},
        {R"({"device": {"colour": ""}})", R"(unknown key "device.colour")"},
        {R"({"credits": 1})", R"("credits" must be a text)"},
        {R"({"device": "iOS"})", R"("device" must be an object)"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_THAT(errorOf(text), HasSubstr(error));
}

TEST(SettingsFile, MutatedTextIsTakenOrRefusedInOneLine) {
    const std::string example = readFile(EXAMPLE).value();
    // The fixed seed repeats the same 3000 mutations on each run.
    Random random(1);
    for (int round = 0; round < 3000; ++round)
        ASSERT_THAT(errorOf(support::mutated(example, random)), Not(HasSubstr("\n")));
}

} // namespace
} // namespace platform::desktop
