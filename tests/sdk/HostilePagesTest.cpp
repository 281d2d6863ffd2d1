#include "core/screens/game/Attempt.h"
#include "playtest/BoardPlay.h"
#include "playtest/WebPages.h"
#include "support/HostileServer.h"

#include <gmock/gmock.h>

namespace harvelle {
namespace {

using Page = support::HostileServer::Page;

TEST(HostilePagesTest, WhateverTheAdServerSendsTheGameLoadsAndPlays) {
    support::HostileServer server;
    for (const Page page : support::HostileServer::ALL_PAGES) {
        SCOPED_TRACE(static_cast<int>(page));
        server.serve(page);
        playtest::Options options{.device = {.screen = {1280, 720}, .manufacturer = "Android"},
                                  .store = {{"levelsCompleted", 2}}};
        options.device.settings = server.settings();
        options.device.settings.requestTimeout = 1;
        playtest::Driver game(options);
        game.start();
        playtest::waitForNetwork(game, [&] {
            return game.sees("SDKPic") || std::ranges::any_of(game.log.lines, [](const std::string& line) {
                       return line.find("The pre-roll is done") != std::string::npos;
                   });
        });
        if (game.sees("SDKPic"))
            game.press("Play");
        game.level(3);
        game.wait(3s);
        EXPECT_NE(playtest::findAttempt(), nullptr);
        game.quit();
    }
}

} // namespace
} // namespace harvelle
