/*
 * Gives the kit's tests a server of their own, options that point a game's services at it, and a
 * count over the game's log. A test makes its Driver from on(), so the game's requests reach this
 * server.
 */
#pragma once

#include "playtest/WebPages.h"
#include "support/AdServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace display {

// Has to stand in Rect's own namespace, where GoogleTest looks it up; a failure then reads "(0,
// 620) 100 x 100" instead of raw bytes.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ") " << rect.width << " x " << rect.height;
}

} // namespace display

namespace harvelle {

using playtest::Driver;
using playtest::tapPixel;
using playtest::waitForNetwork;
using playtest::webPages;
using support::AdServer;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = AdServer::Fault;
using Reply = AdServer::Reply;

/// A player at level 3, on a device whose services all lead to the test's own server.
struct KitFixture : testing::Test {
    playtest::Options on(const std::string& manufacturer) const {
        return {
            .device = {.screen = {1280, 720}, .manufacturer = manufacturer, .settings = server.settings()},
            .store = {{"levelsCompleted", 2}}};
    }

    static int linesWith(const Driver& game, std::string_view words) {
        return std::ranges::count_if(game.log.lines,
                                     [&](const std::string& line) { return line.find(words) != line.npos; });
    }

    // Outlives the games: a Driver in a test body or in a derived fixture is destroyed first.
    AdServer server;
};

} // namespace harvelle
