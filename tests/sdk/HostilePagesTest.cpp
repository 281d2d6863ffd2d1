/*
 * Plays the game against an ad server that answers with one kind of troublesome page at a time,
 * and checks that a level can still be played. The pages are listed with their names at compile
 * time, checked against the server's own list, and turned into one test each.
 */
#include "core/screens/game/Attempt.h"
#include "playtest/BoardPlay.h"
#include "playtest/WebPages.h"
#include "support/HostileServer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace harvelle {
namespace {

using Page = support::HostileServer::Page;

struct Hostile {
    Page page;
    const char* name;
};

// The size comes from the server's list. A forgotten entry would compile as an empty one if the
// check below did not compare the two.
constexpr std::array<Hostile, support::HostileServer::ALL_PAGES.size()> EVERY_PAGE{{
    {Page::slowStyles, "slowStyles"},
    {Page::costlyStyles, "costlyStyles"},
    {Page::deepBoxes, "deepBoxes"},
    {Page::manyRules, "manyRules"},
    {Page::hugePictures, "hugePictures"},
    {Page::manyProperties, "manyProperties"},
    {Page::endlessScans, "endlessScans"},
    {Page::endless, "endless"},
    {Page::hangs, "hangs"},
    {Page::garbage, "garbage"},
}};

// Compares the pages in order, so a page that is added to the server or moved there must be
// treated likewise here.
static_assert(std::ranges::equal(EVERY_PAGE, support::HostileServer::ALL_PAGES, {}, &Hostile::page));

// Used for constants, where a page that is missing from the list stops the build, since the end of
// an array cannot be read at compile time.
constexpr Hostile hostile(Page page) {
    return *std::ranges::find(EVERY_PAGE, page, &Hostile::page);
}

#if defined(__SANITIZE_THREAD__)
// Under the thread checks a page that keeps its programs at work for their whole budget takes half a minute.
// The game gives every such page up in the same way, so one of them stands for the five; the others end
// otherwise.
constexpr std::array PAGES{hostile(Page::deepBoxes), hostile(Page::hugePictures), hostile(Page::endlessScans),
                           hostile(Page::endless),   hostile(Page::hangs),        hostile(Page::garbage)};
#else
constexpr auto PAGES = EVERY_PAGE;
#endif

struct HostilePagesTest : testing::TestWithParam<Hostile> {};

TEST_P(HostilePagesTest, WhateverTheAdServerSendsTheGameLoadsAndPlays) {
    support::HostileServer server;
    server.serve(GetParam().page);
    // Two completed levels make level 3, which is played below, the next one.
    playtest::Options options{.device = {.screen = {1280, 720}, .manufacturer = "Android"},
                              .store = {{"levelsCompleted", 2}}};
    options.device.settings = server.settings();
    options.device.settings.requestTimeout = 1;
    playtest::Driver game(options);
    game.start();
    // Either outcome will do: a page that is shown, or a pre-roll that was given up or is over.
    // Waiting for one of them alone could hang on some of the pages.
    playtest::waitForNetwork(game, [&] {
        return game.sees("SDKPic") || std::ranges::any_of(game.log.lines, [](const std::string& line) {
                   return line.find("The pre-roll is done") != std::string::npos;
               });
    });
    // A page that is on screen has to be left through its button before the level is opened.
    if (game.sees("SDKPic"))
        game.press("Play");
    game.level(3);
    game.wait(3s);
    // An attempt exists, so the level has really begun.
    EXPECT_NE(playtest::findAttempt(), nullptr);
    game.quit();
}

// The page's name becomes part of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, HostilePagesTest, testing::ValuesIn(PAGES),
                         [](const testing::TestParamInfo<Hostile>& info) { return info.param.name; });

} // namespace
} // namespace harvelle
