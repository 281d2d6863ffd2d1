/*
 * Fills a loopback server with the pages of a small made-up ad network and hands out settings that
 * lead to them. The constructor draws an icon and writes a card for each entry of GAMES, joins the
 * cards into the games page, and registers the other pages beside it. settings() names the zones
 * "page" and "button", the same words the answers are registered under, so the two have to change
 * together.
 */
#include "support/AdServer.h"

#include "support/PngReply.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <array>

namespace support {
namespace {

// The id is used twice: "pond" gives the picture "/pond.png" and the address ending in
// "org.example.pond". Title and words go into the HTML as they are, so special characters have to
// be written as entities.
struct Game {
    const char* id;
    const char* title;
    const char* words;
    const char* color;
    // SVG elements in a square of 100 units, drawn over the coloured background.
    const char* emblem;
};

// The order counts: the first entry has to match FIRST_GAME, and the pre-roll test scrolls to the
// last one, "kite".
constexpr std::array GAMES{
    Game{
        "pond", "Puddle Pond", "Lead the ducklings home across 80 ponds.", "#35a7e0",
        R"(<ellipse cx="46" cy="62" rx="28" ry="18" fill="#ffd83d"/><circle cx="62" cy="38" r="15" fill="#ffd83d"/>
            <path d="M74 34l14 6-14 6z" fill="#f57c1f"/><circle cx="65" cy="35" r="3"/>)"},
    Game{"hive", "Honey Hive", "Fill the combs before the bear wakes up.", "#b8651b",
         R"(<path d="M50 16l30 17v34L50 84 20 67V33z" fill="#ffc928"/>
            <path d="M50 33l15 8v18l-15 8-15-8V41z" fill="#f59b14"/>)"},
    Game{"moon", "Moon Meadow", "Count the sheep, and mind the fence.", "#3b3f8f",
         R"(<path d="M56 18a33 33 0 1 0 28 44 27 27 0 0 1-28-44z" fill="#fff3b8"/>)"},
    Game{
        "pine", "Pine Peak", "Sledge down a mountain that never ends.", "#8fd6c4",
        R"(<path d="M50 14l20 30h-9l19 28H20l19-28h-9z" fill="#1d7a48"/><path d="M45 72h10v14H45z" fill="#7a4216"/>)"},
    Game{
        "kite", "Kite Hill", "Catch the wind and collect the clouds.", "#f2708a",
        R"(<path d="M50 12l26 28-26 48-26-48z" fill="#fff"/><path d="M50 12v76L24 40h52z" fill="#ffd83d"/>)"},
};

// Sent as it stands, not through fmt, so its braces are single. Tests tap at fixed points, so
// sizes matter: a card is 120 + 2 x 14 + 2 x 2 = 152 pixels high. The body's padding of 1 keeps
// the first card's margin from collapsing through it.
constexpr const char* STYLES = R"(
body { margin: 0; padding: 1px; background: #fffaf0; font-family: Roboto, sans-serif; color: #3d2a14 }
a { color: inherit; text-decoration: none }
.card { display: block; height: 120px; margin: 14px 18px; padding: 14px; background: #fff;
        border: 2px solid #ead9bb; border-radius: 20px }
.card img { float: left; width: 120px; height: 120px; margin-right: 22px }
.card h2 { margin: 10px 0 6px; font-size: 34px }
.card p { margin: 0; font-size: 21px; color: #7d6848 }
.free { padding: 12px 26px; border-radius: 26px; background: #3fae2a; color: #fff; font-size: 24px;
        font-weight: bold }
.card .free { float: right; margin: 34px 8px 0 }
.corner { margin: 3px; padding-top: 6px; height: 80px; border: 3px solid #fff; border-radius: 16px;
          display: block; background: #35a7e0; color: #fff; font-size: 14px; font-weight: bold;
          text-align: center }
.video { background: #35a7e0; color: #fff; text-align: center; font-size: 34px; padding-top: 70px }
.video h1 { margin: 0; font-size: 84px }
.video p { margin: 10px 0 40px }
)";

// Fills the 100 pixel corner exactly: 80 of height, 6 of top padding, twice 3 of border, twice 3
// of margin and twice 1 of body padding. A tap on the link opens the panel, and "/more" is not
// requested.
constexpr const char* BUTTON = R"(<body style="background: #12467f"><a class="corner" href="/more">
<img src="/pond.png" width="56"><br>More games</a>)";

// A format string for fmt, with one place for each of the two links. A literal brace in it would
// have to be doubled.
constexpr const char* VIDEO = R"(<body class="video"><a href="{}"><img src="/pond.png" width="320"></a>
<h1>Puddle Pond</h1><p>Lead the ducklings home across 80 ponds.</p><a class="free" href="{}">Get it FREE</a>)";

// The doctype keeps the browser out of quirks mode, where sizes could differ. The styles come by a
// request of their own.
LoopbackServer::Reply page(const std::string& body) {
    return {R"(<!DOCTYPE html><link rel="stylesheet" href="/styles.css">)" + body};
}

LoopbackServer::Reply icon(const Game& game) {
    // The width at which the video page shows the picture; the cards at 120 and the button at 56
    // scale it down.
    constexpr int SIDE = 320;
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <rect width="100" height="100" rx="18" fill="{}"/>{}</svg>)",
                                        game.color, game.emblem);
    RsvgHandle* drawing =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    // Stretches the 100 units of the drawing to 320 pixels, or 3.2 pixels for each unit.
    const RsvgRectangle viewport{0, 0, SIDE, SIDE};
    auto reply = pngReply(SIDE, SIDE, [&](cairo_t* canvas) {
        rsvg_handle_render_document(drawing, canvas, &viewport, nullptr);
    });
    // Gives back the reference that was taken when the handle was made. It has to come after
    // pngReply(), whose callback draws from the handle.
    g_object_unref(drawing);
    return reply;
}

// For "ios" this gives "ios-app", "ios-pre" and "ios-0" to "ios-3". A zone's place in the list is
// the number of its test group.
platform::VideoAdAccount account(const std::string& name) {
    return {name + "-app", name + "-pre", {name + "-0", name + "-1", name + "-2", name + "-3"}};
}

} // namespace

AdServer::AdServer() {
    std::string cards;
    for (const Game& game : GAMES) {
        // The picture's relative name resolves against "/games" to "/pond.png", the path
        // registered just below.
        cards += fmt::format(R"(<a class="card" href="market://details?id=org.example.{0}"><img src="{0}.png">
                                <span class="free">FREE</span><h2>{1}</h2><p>{2}</p></a>)",
                             game.id, game.title, game.words);
        answer(fmt::format("/{}.png", game.id), icon(game));
    }
    answer("/styles.css", {STYLES, "text/css"});
    answer("/games", page(cards));
    // Tests replace this or another default by answering the same words again before the game
    // starts.
    answer("zoneid=page", Reply::redirect("/games"));
    answer("zoneid=button", page(BUTTON));
    answer("/video", page(fmt::format(VIDEO, FIRST_GAME, FIRST_GAME)));
    answer("/collect", {});
    answer("/probe", {"here"});
}

// Returns a new value at each call, so a test can change a timeout or a port for one game without
// touching the next.
platform::Settings AdServer::settings() const {
    return {.analyticsKey = "game-key",
            .analyticsAddress = address("/collect"),
            .kitAnalyticsKey = "kit-key",
            .probePage = address("/probe"),
            .adServer = {"127.0.0.1", port(), "page", "button"},
            .videoAds = {.address = address("/video"), .ios = account("ios"), .other = account("other")}};
}

} // namespace support
