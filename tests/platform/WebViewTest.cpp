#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/StandardErrorInto.h"
#include "platform/desktop/web/CurlHttp.h"
#include "platform/desktop/web/HtmlView.h"
#include "platform/desktop/web/PageMessages.h"
#include "platform/desktop/web/PageSandbox.h"
#include "platform/desktop/web/PaintedPage.h"
#include "support/HostileServer.h"
#include "support/PngReply.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;
using support::HostileServer;
using support::LoopbackServer;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Fault = LoopbackServer::Fault;
using Page = HostileServer::Page;
using Reply = LoopbackServer::Reply;

// Colours are 0xRRGGBB, the form that colorAt() gives, so that the two compare directly.
constexpr unsigned RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;

// One flat opaque colour, so that a sample has the same value however far the page stretches the
// picture.
Reply redPicture(int width, int height) {
    return support::pngReply(width, height, [](cairo_t* canvas) {
        cairo_set_source_rgb(canvas, 1, 0, 0);
        cairo_paint(canvas);
    });
}

// Takes rows of four bytes a pixel without padding, red first, and leaves the fourth byte out. In
// a bitmap 200 wide, (20, 20) starts at byte 4 * (20 * 200 + 20) = 16080. A point past the last
// row throws from at(), but an x past the width reads from the next row.
unsigned colorAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = &bitmap.pixels.at(std::size_t{4} * (y * bitmap.width + x));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

// A count of zero or less gives an empty string.
std::string repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

// The order of the members matters: `view` is built last, from `pages`, and its callbacks write to
// `outcome` and `locations` and read `navigation` through `this`. Being destroyed in reverse
// order, the view goes before all that it refers to.
struct WebViewTest : testing::Test {
    /// "complete", or the reason of the error.
    std::string load(const std::string& address) {
        // An outcome left from an earlier load would end the wait below at once.
        outcome.clear();
        view.load(address);
        // The outcome may not come from inside load(): it has to wait for a poll.
        EXPECT_THAT(outcome, IsEmpty());
        support::pumpUntil([&] { pages.poll(); }, [&] { return !outcome.empty(); });
        return outcome;
    }

    // Replaces whatever /ads/page answered before. Relative addresses in `html` start from /ads/,
    // so "red.png" is asked for as /ads/red.png and "../css/all.css" as /css/all.css.
    std::string show(const std::string& html) {
        server.answer("/ads/page", {html});
        return load(server.address("/ads/page"));
    }

    LoopbackServer server;
    CurlHttp http{20s};
    PageLoader pages{20s};
    std::string outcome;
    std::vector<std::string> locations;
    // What the view is told whenever it reports a location. A test sets it to `cancel` to record
    // taps without starting a load.
    WebView::Navigation navigation = WebView::Navigation::follow;
    // A view of 200 by 100, the size on which the coordinates in the tests below rest. The
    // location callback records first and answers after, by the comma operator.
    HtmlView view{pages,
                  200,
                  100,
                  {[this](const std::string& location) { return locations.push_back(location), navigation; },
                   [this] { outcome = "complete"; },
                   [this](const std::string& reason) { outcome = reason; }}};
};

TEST_F(WebViewTest, DrawsTextPicturesAndStylesAndScrolls) {
    server.answer("/ads/red.png", redPicture(4, 4));
    server.answer("/css/tile.png", redPicture(4, 4));
    // The address tile.png stands in the style sheet and is resolved against it, to /css/tile.png.
    // Resolved against the page it would be /ads/tile.png, which is not served, and the third
    // block would stay white.
    server.answer("/css/all.css",
                  {"body { margin: 0 } div { height: 50px } #tiled { background: url(tile.png) }"});
    ASSERT_EQ(show(R"(<link rel="stylesheet" href="../css/all.css">
                      <div style="background: #0f0"><img src="red.png" width="40" height="40"></div>
                      <div style="font: 60px sans-serif; color: #00f">&#9608;</div>
                      <div id="tiled"></div><script>document.write("text")</script>)"),
              "complete");

    // Three blocks of 50 pixels: the first holds the red picture, 40 wide, on green; the second a
    // blue glyph that fills its whole cell, so that a point inside it does not depend on the
    // font's shapes; the third is tiled red and lies below the view until it scrolls.
    const Bitmap top = view.snapshot(0);
    EXPECT_EQ(colorAt(top, 20, 20), RED);
    EXPECT_EQ(colorAt(top, 100, 20), GREEN);
    EXPECT_EQ(colorAt(top, 15, 85), BLUE);
    EXPECT_EQ(colorAt(top, 150, 85), WHITE);
    // Three times 50. Text written by the script, or the script shown as text, would make the page
    // taller.
    EXPECT_EQ(view.pageHeight(), 150);
    // Row 85 of a view scrolled by 50 is row 135 of the page, inside the tiled block, which spans
    // 100 to 150.
    EXPECT_EQ(colorAt(view.snapshot(50), 150, 85), RED);
}

// The page has an empty block down to 100, one link from 100 to 150 and another from 150 to 200.
// The redirect is reported like a tapped link, with the address that it leads to.
TEST_F(WebViewTest, ReportsRedirectsAndTappedLinks) {
    server.answer("/start", Reply::redirect("/ads/page"));
    server.answer("/ads/page", {R"(<body style="margin: 0"><div style="height: 100px"></div>
        <a href="next?a=1&amp;b=2"><div style="height: 50px"></div></a>
        <a href="market://details?id=x" style="display: block; height: 50px">store</a>)"});
    ASSERT_EQ(load(server.address("/start")), "complete");

    navigation = WebView::Navigation::cancel;
    // The third number is the scroll, added to y. The first tap lands on row 25, where there is no
    // link, the second on row 125 in the first link, and the third on row 160 in the second. So
    // three taps leave two locations.
    view.tap(10, 25, 0);
    view.tap(10, 25, 100);
    view.tap(10, 60, 100);
    // The relative link is resolved against /ads/page, where the redirect ended, and not against
    // /start; its &amp; has become a plain &. The market address is handed over as it stands.
    EXPECT_THAT(locations, ElementsAre(server.address("/ads/page"), server.address("/ads/next?a=1&b=2"),
                                       "market://details?id=x"));
    // The answer is still `cancel`, yet this load completes: an address given to load() is not put
    // to the callback. The wait also gives a request for the cancelled link time to show up before
    // the check below.
    ASSERT_EQ(load(server.address("/ads/page")), "complete");
    EXPECT_THAT(server.requests("next"), IsEmpty());
}

TEST_F(WebViewTest, LoadsNothingButHttp) {
    const std::string local = "file:///etc/passwd";
    server.answer("/away", Reply::redirect(local));
    for (const std::string& address : {local, server.address("/away"), server.address("/plain").substr(7)})
        EXPECT_NE(load(address), "complete") << address;
    EXPECT_THAT(server.requests("/plain"), IsEmpty());

    // Pictures and style sheets come through the same door, which follows redirects by itself.
    for (const std::string& address : {local, server.address("/away")}) {
        std::optional<HttpResponse> response;
        // Held in a variable until the answer is there, because letting go of a transfer gives the
        // request up.
        const auto transfer =
            http.send({address}, [&](HttpResponse answer) { response = std::move(answer); });
        support::pumpUntil([&] { http.poll(); }, [&] { return response.has_value(); });
        // Neither the file nor the redirect's own body may come through along with the error.
        EXPECT_THAT(response->body, IsEmpty()) << address;
        EXPECT_NE(response->error, "") << address;
    }
}

TEST_F(WebViewTest, APollTakesNoMoreThanItsShareHoweverFastTheServersSendAndEveryAnswerComesWhole) {
    constexpr std::size_t SHARE = 64 << 10;
    // A poll may take 64 KiB from all transfers together, so one answer of 3 MiB needs at least 48
    // polls, and the two that are waited for at least 96.
    CurlHttp shared(20s, CurlHttp::Ending::atOnce, SHARE);
    // No two pieces alike, so that a piece handed over twice or skipped shows.
    std::string large;
    for (int i = 0; large.size() < (3 << 20); ++i)
        large += std::to_string(i) + ',';
    server.answer("/large", {large, "application/octet-stream"});
    std::vector<std::optional<HttpResponse>> answers(3);
    std::vector<std::unique_ptr<Transfer>> transfers;
    // The queries tell the three requests apart, while the server answers them all from /large.
    for (std::size_t i = 0; i < answers.size(); ++i)
        transfers.push_back(
            shared.send({server.address("/large?" + std::to_string(i))},
                        [&answers, i](HttpResponse answer) { answers[i] = std::move(answer); }));
    std::size_t most = 0;
    bool waited = false;
    support::pumpUntil(
        [&] {
            shared.poll();
            most = std::max(most, shared.lastPollBytes());
            // Once the answers flow, the servers fill what the sockets hold before the next poll. A request
            // that is dropped then, paused or not, leaves the others as they were.
            if (shared.lastPollBytes() > 0 && !std::exchange(waited, true)) {
                // exchange() gives the old value, so this happens once, after the first poll that
                // took bytes. The pause lets more data wait in the sockets than one share, which
                // is what puts the bound to the test.
                std::this_thread::sleep_for(100ms);
                // Dropped between two polls, with its answer partly received. The wait below
                // therefore looks at the other two answers alone.
                transfers.front().reset();
            }
        },
        [&] { return answers[1] && answers[2]; });
    EXPECT_LE(most, SHARE);
    // The callback of a dropped request has not run.
    EXPECT_FALSE(answers[0]);
    for (const std::optional<HttpResponse>& answer : {answers[1], answers[2]}) {
        EXPECT_EQ(answer->error, "");
        // Compared inside EXPECT_TRUE, so that a failure prints the size and not megabytes of
        // digits.
        EXPECT_TRUE(answer->body == large) << answer->body.size() << " bytes";
    }
}

TEST_F(WebViewTest, RequestsThatShareAnAllowanceTakeNoMoreThanItAndTheFirstComeWhole) {
    CurlHttp http(20s);
    const std::string large(3 << 20, 'x');
    server.answer("/large", {large, "application/octet-stream"});
    // A count of bytes left, shared by the requests that are given it. Of 5 MiB, one answer of 3
    // MiB fits and leaves 2, which is too little for a second.
    const auto allowance = std::make_shared<std::size_t>(std::size_t{5} << 20);
    std::vector<std::optional<HttpResponse>> answers(3);
    std::vector<std::unique_ptr<Transfer>> transfers;
    for (std::size_t i = 0; i < answers.size(); ++i)
        transfers.push_back(
            http.send({.address = server.address("/large?" + std::to_string(i)), .allowance = allowance},
                      [&answers, i](HttpResponse answer) { answers[i] = std::move(answer); }));
    support::pumpUntil(
        [&] { http.poll(); },
        [&] { return std::ranges::all_of(answers, [](const auto& answer) { return answer.has_value(); }); });
    std::vector<std::string> outcomes;
    for (const std::optional<HttpResponse>& answer : answers) {
        // An answer is whole or empty: what had arrived before the refusal is not handed on.
        EXPECT_TRUE(answer->error.empty() ? answer->body == large : answer->body.empty());
        outcomes.push_back(answer->error);
    }
    // Which of the three wins depends on how their data arrives, so the order is left open.
    EXPECT_THAT(outcomes,
                testing::UnorderedElementsAre("", "The answer is too large", "The answer is too large"));
    // 5 - 3 = 2 MiB: the two refused answers have left nothing deducted.
    EXPECT_EQ(*allowance, std::size_t{2} << 20);

    // An answer that fails after it has taken its share gives it back.
    *allowance = std::size_t{5} << 20;
    server.answer("/endless", {.fault = LoopbackServer::Fault::endless});
    // The order matters. The endless answer uses up the allowance and fails, and /large can
    // complete after it only if at least 3 MiB of the 5 have been given back.
    for (const std::string target : {"/endless", "/large"}) {
        std::optional<HttpResponse> answer;
        const auto transfer = http.send({.address = server.address(target), .allowance = allowance},
                                        [&answer](HttpResponse done) { answer = std::move(done); });
        support::pumpUntil([&] { http.poll(); }, [&] { return answer.has_value(); });
        EXPECT_EQ(answer->error, target == "/large" ? "" : "The answer is too large") << target;
    }
    EXPECT_EQ(*allowance, std::size_t{2} << 20);
}

TEST_F(WebViewTest, APageThatCannotBeShownEndsInAnError) {
    // The redirect leads to /bad, the address that it is served at, and so goes round for ever. A
    // <p> closes the one before it, so the 20'001 paragraphs are siblings and test the number of
    // elements, where the 300 open <div>s test their depth. The table is tiny to send, and asks
    // for two thousand million columns.
    const std::vector<std::pair<Reply, std::string>> cases{
        {{.body = "<p>Sorry", .status = 500}, "error"},
        {{.fault = Fault::endless}, "The answer is too large"},
        {{"\x89PNG", "image/png"}, "not a web page"},
        {Reply::redirect("/bad"), "Too many redirects"},
        {{repeated("<div>", 300)}, "too deeply nested"},
        {{repeated("<p>", 20'001)}, "too large"},
        {{"<table><tr><td colspan=2000000000>x"}, "too large"},
    };
    for (const auto& [reply, reason] : cases) {
        server.answer("/bad", reply);
        EXPECT_THAT(load(server.address("/bad")), HasSubstr(reason));
    }
    // None of the seven cases may leave a page behind in the view.
    EXPECT_FALSE(view.hasPage());
}

TEST_F(WebViewTest, AnOrdinaryRichPageIsShown) {
    HostileServer hostile;
    hostile.serveOrdinaryPage("/rich");
    // Shares the fixture's loader and outcome but not its load(), which goes to the small view, so
    // clearing and pumping are done by hand here.
    HtmlView wide(pages, 800, 600,
                  {[](const std::string&) { return WebView::Navigation::follow; },
                   [this] { outcome = "complete"; },
                   [this](const std::string& reason) { outcome = reason; }});
    outcome.clear();
    wide.load(hostile.address("/rich"));
    support::pumpUntil([&] { pages.poll(); }, [&] { return !outcome.empty(); });
    ASSERT_EQ(outcome, "complete");
    // The height is exactly the most that is painted for such a view, which means that the page is
    // at least that tall and that the rest is cut off.
    EXPECT_EQ(wide.pageHeight(), PaintedPage::paintedHeight(800, 600));
    // The pictures are in a row along the top, and below them the offers begin.
    const Bitmap top = wide.snapshot(0);
    // The pictures are 50 pixels apart and sampled in the middle, from x = 25 to x = 275. The
    // shift binds before the mask, so this reads the green byte alone.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(colorAt(top, 50 * i + 25, 25) >> 8 & 0xFF, 0xCC) << i;
    EXPECT_THAT(hostile.requests("/photo"), testing::SizeIs(6));
}

TEST_F(WebViewTest, APageThatAsksTooMuchOfTheEngineFailsAndTheNextOneLoads) {
    HostileServer hostile;
    hostile.answer("/page", {"<p>x"});
    // Half a second of work is far more than the page needs, and far less than the attacks would take.
    PageLoader strict(20s, {.work = 0.5s * PAGE_WORK_SCALE});
    HtmlView attacked(strict, 200, 100,
                      {[](const std::string&) { return WebView::Navigation::follow; },
                       [this] { outcome = "complete"; },
                       [this](const std::string& reason) { outcome = reason; }});
    // The fixture's load() polls `pages`, which would leave the page of this second loader where
    // it is, so this one polls `strict`.
    const auto loadAttacked = [&](const std::string& target) {
        outcome.clear();
        attacked.load(hostile.address(target));
        support::pumpUntil([&] { strict.poll(); }, [&] { return !outcome.empty(); });
        return outcome;
    };
    // An attack may reach the bound on time or the one on memory first, so either reason will do.
    // An ordinary page after each one shows that the loader has recovered.
    for (const Page page : {Page::manyProperties, Page::endlessScans, Page::slowStyles}) {
        hostile.answer("/attack", HostileServer::reply(page));
        EXPECT_THAT(loadAttacked("/attack"),
                    testing::AnyOf(HasSubstr("too long"), HasSubstr("too much memory")))
            << static_cast<int>(page);
        EXPECT_EQ(loadAttacked("/page"), "complete");
    }
}

TEST_F(WebViewTest, APageGoesWithoutWhatIsBroken) {
    // 5000 pixels wide and one high: few pixels, but a width that is refused. Were it drawn, it
    // would be stretched to 50 by 50 and turn the sampled point red.
    server.answer("/huge.png", redPicture(5000, 1));
    // Sixty bytes hold the PNG signature of 8 and the header chunk of 25. The picture therefore
    // announces a size of 50 by 50, and then its pixels break off.
    server.answer("/torn.png", {redPicture(50, 50).body.substr(0, 60), "image/png"});
    // The sheet imports itself twice, so that following the imports without a bound would double
    // the work at each level.
    server.answer("/loop.css", {"@import url(loop.css); @import url(loop.css);"});
    ASSERT_EQ(show(R"(<link rel="stylesheet" href="/loop.css"><body style="margin: 0"><img src="/huge.png"
                      width="50" height="50"><img src="/torn.png"><img src="/missing.png"><img src="">)"),
              "complete");
    EXPECT_EQ(colorAt(view.snapshot(0), 20, 20), WHITE);

    // Inline pictures and addresses too long to fetch are gone without, as is all that cannot be fetched.
    const std::string inlined = "data:image/png;base64," + std::string(9000, 'A');
    const std::string longAddress = "/long.png?" + std::string(9000, 'a');
    ASSERT_EQ(show(R"(<body style="margin: 0; background: #00f"><img src=")" + inlined +
                   R"(" width="50" height="50"><img src=")" + longAddress + R"(">)"),
              "complete");
    // Blue is the page's background, showing where a drawn picture would have covered it.
    EXPECT_EQ(colorAt(view.snapshot(0), 20, 20), BLUE);
    EXPECT_THAT(server.requests("/long.png"), IsEmpty());

    // The root element is made a table cell with no table around it, which layout has to survive.
    EXPECT_EQ(show(R"(<html style="display: table-cell">x)"), "complete");

    std::string noise;
    // The bytes run from 1 to 251 and are the same in each run: i = 16 gives 256 % 251 + 1 = 6. No
    // zero byte is among them.
    for (unsigned i = 1; i < 5000; ++i)
        noise += static_cast<char>(i * i % 251 + 1);
    ASSERT_EQ(show(noise), "complete");
    // What such noise looks like is not fixed, so the check is that there is a bitmap of the
    // view's width.
    EXPECT_EQ(view.snapshot(0).width, 200);
}

TEST_F(WebViewTest, PicturesAreBoundedInSumAndInKind) {
    // 4096 * 2100 is about 8.6 million pixels. One such picture is accepted and two together are
    // too much, and the two queries make the page ask for it as two pictures.
    server.answer("/large.png", redPicture(4096, 2100));
    server.answer("/small.png", redPicture(4, 4));
    server.answer("/drawing.svg", {R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
                                      <rect width="4" height="4" fill="red"/></svg>)",
                                   "image/svg+xml"});
    ASSERT_EQ(show(R"(<style>body { margin: 0 } img { float: left; width: 40px; height: 40px }</style>
        <img src="/large.png?1"><img src="/large.png?2"><img src="/small.png"><img src="/drawing.svg">)"),
              "complete");
    const Bitmap page = view.snapshot(0);
    // The four pictures float side by side, 40 pixels each, and are sampled in their middles. The
    // second large one is left out and the small one after it still appears: a refusal does not
    // end the loading of pictures. The drawing is left out for its kind.
    EXPECT_THAT((std::array{colorAt(page, 20, 20), colorAt(page, 60, 20), colorAt(page, 100, 20),
                            colorAt(page, 140, 20)}),
                ElementsAre(RED, WHITE, RED, WHITE));
}

TEST_F(WebViewTest, ATallPageIsKeptAFewViewsDeep) {
    ASSERT_EQ(show(R"(<body style="margin: 0"><div style="height: 5000px; background: #f00"></div>
                      <p style="background: #00f">end)"),
              "complete");
    // Four views of 100 are kept of the more than 5000 rows.
    EXPECT_EQ(view.pageHeight(), 400);
    // A scroll of 350 would put row 99 of the view at row 449, below the 400 that are kept. Red
    // there shows that the snapshot still ends on painted rows.
    EXPECT_EQ(colorAt(view.snapshot(350), 10, 99), RED);
}

TEST_F(WebViewTest, APageKeepsItsLinksUpToTheirShareOfBytes) {
    // Four thousand links of eight thousand bytes each: a hundred and thirty fit in the share.
    const std::string base = "http://links/" + std::string(8000, 'b') + "/";
    std::string links;
    for (int i = 0; i < 4000; ++i)
        links += "<a href=?" + std::to_string(i) + "></a>";
    // Keeps the taps below from starting loads. The page's own load is not put to the callback and
    // completes all the same.
    navigation = WebView::Navigation::cancel;
    ASSERT_EQ(show(R"(<base href=")" + base + R"("><style>body { margin: 0 }
                      a { float: left; width: 2px; height: 2px }</style>)" +
                   links),
              "complete");
    // Links of 2 by 2 pixels stand a hundred to a row of 200. The taps hit number 0, number 100 in
    // the second row, number 200 in the third, and row 39 * 100 + 99 = 3999, the last. The last
    // two are past the share of about 130 and do nothing, so two locations remain.
    view.tap(1, 1, 0);
    view.tap(1, 3, 0);
    view.tap(1, 5, 0);
    view.tap(199, 79, 0);
    EXPECT_THAT(locations, ElementsAre(base + "?0", base + "?100"));
}

TEST(MessageBufferTest, MessagesComeWholeWhateverTheirSizeAndHowTheyArrive) {
    const std::string large(100'000, 'l');
    // text() puts the length before its characters, four bytes with the lowest first, as the
    // expected bodies below show, while bytes() adds nothing to what it is given.
    const std::string bytes = MessageWriter().text("first").framed(PageMessage::wanted) +
                              MessageWriter().bytes(large).framed(PageMessage::painted) +
                              MessageWriter().text("last").framed(PageMessage::failed);
    // One byte at a time splits the headers too, 7000 splits the large body, and the whole length
    // brings three messages in one go.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7'000}, bytes.size()}) {
        MessageBuffer buffer(large.size());
        std::vector<std::pair<PageMessage, std::string>> taken;
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            buffer.add(std::string_view(bytes).substr(at, piece));
            // Emptied after each piece, since one piece may complete several messages or none.
            while (std::optional<MessageBuffer::Message> message = buffer.take())
                taken.emplace_back(message->kind, std::move(message->body));
        }
        // The lengths are given because the strings contain zero bytes, at which a plain literal
        // would end: 4 + 5 = 9 and 4 + 4 = 8.
        EXPECT_THAT(taken, ElementsAre(std::pair{PageMessage::wanted, std::string("\x05\0\0\0first", 9)},
                                       std::pair{PageMessage::painted, large},
                                       std::pair{PageMessage::failed, std::string("\x04\0\0\0last", 8)}))
            << piece;
    }

    // A limit one byte below the large body. The first message still passes, the second breaks the
    // buffer, and with the limit at exactly that size, as above, it was accepted.
    MessageBuffer small(large.size() - 1);
    small.add(bytes);
    ASSERT_TRUE(small.take());
    EXPECT_FALSE(small.take());
    EXPECT_TRUE(small.broken());
}

/// A font of the system's.
std::filesystem::path someFont() {
    FcInit();
    // An empty pattern matches any font, and the object set asks for nothing but the file of each.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> every(FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> file(FcObjectSetBuild(FC_FILE, nullptr),
                                                                           FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, every.get(), file.get()), FcFontSetDestroy);
    FcChar8* path = nullptr;
    if (!fonts || fonts->nfont == 0 ||
        FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The characters belong to the font set. They are copied into the returned path before the set
    // is freed on the way out.
    return reinterpret_cast<const char*>(path);
}

TEST_F(WebViewTest, APageIsShownWhenItsProgramWritesTheFontCacheFirst) {
    const std::filesystem::path font = someFont();
    if (font.empty())
        GTEST_SKIP() << "no font to lay out with";
    const support::TemporaryFolder folder;
    create_directories(folder.path() / "fonts");
    copy_file(font, folder.path() / "fonts" / font.filename());
    // The settings name one folder of fonts and a cache folder that does not exist yet, so there
    // is no cache to find and the page's program has to write one.
    const std::filesystem::path settings =
        folder.write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig><dir>" +
                                       (folder.path() / "fonts").string() + "</dir><cachedir>" +
                                       (folder.path() / "cache").string() + "</cachedir></fontconfig>");
    // Set before the load, so that the program started for it inherits the setting.
    setenv("FONTCONFIG_FILE", settings.c_str(), 1);
    // Kept for later instead of asserted here, so that the variable is removed whatever the
    // outcome.
    const std::string shown = show("<p>text");
    unsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(shown, "complete");
    std::vector<std::string> cache;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "cache"))
        cache.push_back(entry.path().filename());
    EXPECT_THAT(cache, AllOf(Contains(EndsWith(".cache-8")), Not(Contains(HasSubstr(".TMP")))))
        << "nothing left half written";
}

TEST_F(WebViewTest, AViewThatGoesAwayHearsNoMoreOfItsPage) {
    server.answer("/slow", {.fault = Fault::hangs});
    server.answer("/huge.png", redPicture(4000, 4000));
    for (const char* page : {"/slow", "/ads/page"}) {
        // Destroyed at the end of each round with its load unfinished: once on a server that
        // hangs, once on a page with a picture of 16 million pixels. Its callbacks fail the test
        // if they are reached.
        HtmlView gone(pages, 200, 100,
                      {[](const std::string&) { return WebView::Navigation::follow; },
                       [] { ADD_FAILURE() << "complete"; },
                       [](const std::string& reason) { ADD_FAILURE() << reason; }});
        server.answer("/ads/page", {"<img src=/huge.png>"});
        gone.load(server.address(page));
        std::this_thread::sleep_for(50ms);
    }
    // Polls the same loader on, which is when an outcome meant for a view that is gone would be
    // delivered.
    EXPECT_EQ(show("<p>x"), "complete");
}

// Drives the loader without a view. The tests make their own loaders, with the bounds or the
// program that each one needs.
struct PageLoaderTest : testing::Test {
    /// Loads the page with `pages`, and waits for it to end.
    PageOutcome load(PageLoader& pages, const std::string& target) {
        std::optional<PageOutcome> outcome;
        // Declared after `outcome`, to which the callback refers, so that the ticket is gone
        // first.
        const auto ticket = pages.load({server.address(target), 200, 100},
                                       [&](PageOutcome done) { outcome = std::move(done); });
        support::pumpUntil([&] { pages.poll(); }, [&] { return outcome.has_value(); });
        return std::move(*outcome);
    }

    /// Whether the process is still there and has not ended: a process that has ended holds no memory.
    static bool running(pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        // The line reads "42 (name) S 1 ...", and the name may itself hold spaces and parentheses.
        // The last ')' is therefore the one to count from, with the state two characters on.
        const std::size_t state = line.rfind(')');
        // A missing file leaves the line empty and counts as ended, as does state Z, a process
        // that has ended and waits to be collected.
        return state != std::string::npos && line.size() > state + 2 && line[state + 2] != 'Z';
    }

    /// The children of this process that run `program`, before or after it has become `sleep 613`.
    static std::vector<pid_t> runningStandIns(const std::filesystem::path& program) {
        std::vector<pid_t> found;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            const std::string name = entry.path().filename();
            // Among the entries of /proc, those named by digits alone are processes.
            if (!std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            std::string line;
            std::getline(std::ifstream(entry.path() / "stat"), line);
            // A process may go away between the listing and the reading. For an empty line,
            // rfind() gives npos, and npos + 1 is 0, so substr() gets a valid start and the
            // extraction below simply fails.
            std::istringstream fields(line.substr(std::min(line.size(), line.rfind(')') + 1)));
            char state = 0;
            pid_t parent = 0;
            const std::string command = readFile(entry.path() / "cmdline").value_or("");
            // Arguments in cmdline end in zero bytes, so "sleep 613" is 5 + 1 + 3 + 1 = 10 bytes.
            // The literal is split after \0 because the digits 61 would otherwise be read as part
            // of the escape.
            if (fields >> state >> parent && parent == getpid() && state != 'Z' &&
                (command.find(program.string()) != std::string::npos || command == std::string("sleep\0"
                                                                                               "613\0",
                                                                                               10)))
                found.push_back(std::stoi(name));
        }
        return found;
    }

    /// A page program that runs `script`, in the folder.
    std::filesystem::path standIn(const std::string& script) const {
        // The script changes to the folder first, so that it can name its files without a path. A
        // later call replaces the program before it.
        const std::filesystem::path program =
            folder.write("page", "#!/bin/sh\ncd " + folder.path().string() + "\n" + script + "\n");
        chmod(program.c_str(), 0700);
        return program;
    }

    LoopbackServer server;
    support::TemporaryFolder folder;
};

TEST_F(PageLoaderTest, APageProgramWritesToTheGamesStandardErrorOnlyWhenItsErrorsAreShown) {
    server.answer("/page", {"<p>x"});
    // The script notes where its standard error leads, writes a line to it and ends without having
    // painted anything, which is why both loads fail.
    const std::filesystem::path program =
        standIn("readlink /proc/$$/fd/2 > errors-at\necho 'said by the page program' >&2");
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        const std::filesystem::path gameErrors = folder.path() / "game-errors";
        PageOutcome outcome;
        {
            // Made before the loader and destroyed after it, so that the redirection holds for the
            // program's whole life.
            const StandardErrorInto errors(gameErrors);
            PageLoader pages(20s, {.program = program, .showsErrors = shown});
            outcome = load(pages, "/page");
        }
        EXPECT_THAT(outcome.error, HasSubstr("could not be laid out"));
        EXPECT_EQ(readFile(folder.path() / "errors-at"), (shown ? gameErrors.string() : "/dev/null") + "\n");
        // A file that cannot be read counts as empty, and so as one without the line.
        EXPECT_EQ(readFile(gameErrors).value_or("").find("said by the page program") != std::string::npos,
                  shown);
    }
}

TEST_F(PageLoaderTest, AnAddressTooLongThatAProgramAsksForIsNotFetchedAndThePageGoesWithout) {
    server.answer("/page", {"<p>x"});
    server.answer("/picture", {"a picture", "image/png"});
    const std::string page = server.address("/page");
    const std::string picture = server.address("/picture");
    const std::string tooLong = server.address("/long?");
    // The first address is padded to MAX_ADDRESS_BYTES + 1, one byte more than is allowed, and the
    // second is an ordinary one. What the program asks for is checked by the loader again.
    folder.write("wanted",
                 MessageWriter()
                     .number(2)
                     .text(tooLong + std::string(PaintedPage::MAX_ADDRESS_BYTES - tooLong.size() + 1, 'a'))
                     .text(picture)
                     .framed(PageMessage::wanted));
    folder.write("painted", PaintedPage(Bitmap::transparent(200, 100), 100, 100, {}).message());
    // All that the game should tell: the page, the one picture that it could fetch, and the round's end.
    const std::string told =
        MessageWriter().number(200).number(100).text(page).text("<p>x").framed(PageMessage::page) +
        MessageWriter().text(picture).text("a picture").framed(PageMessage::resource) +
        MessageWriter().framed(PageMessage::roundEnd);
    // Standard input is the connection to the game, in both directions, hence the writes to >&0.
    // The script asks, reads exactly as many bytes as are expected, and then answers with the
    // painted page. Were fewer bytes sent, head would go on waiting and the page would not come.
    // The sleep at the end keeps the program alive, so the load ends by its message and not by its
    // exit.
    const std::filesystem::path program = standIn("cat wanted >&0\nhead -c " + std::to_string(told.size()) +
                                                  " > told\ncat painted >&0\nexec sleep 600");
    PageLoader pages(20s, {.program = program});
    EXPECT_NE(load(pages, "/page").page, nullptr);
    EXPECT_EQ(readFile(folder.path() / "told"), told);
    EXPECT_THAT(server.requests("/long"), IsEmpty());
    EXPECT_THAT(server.requests("/picture"), testing::SizeIs(1));
}

TEST_F(PageLoaderTest, APageAtAnAddressTooLongFailsWithoutBeingFetched) {
    server.answer("/long", {"<p>x"});
    const std::string target = "/long?";
    // The bytes left for the query. One more than this is refused before anything is sent, and
    // exactly this many still loads.
    const std::size_t room = PaintedPage::MAX_ADDRESS_BYTES - server.address(target).size();
    PageLoader pages(20s);
    EXPECT_EQ(load(pages, target + std::string(room + 1, 'a')).error, "The page's address is too long");
    EXPECT_THAT(server.requests("/long"), IsEmpty());
    EXPECT_NE(load(pages, target + std::string(room, 'a')).page, nullptr);
}

TEST_F(PageLoaderTest, APageGivenUpWhileItsProgramStartsEndsThatProgram) {
    server.answer("/page", {"<p>x"});
    const std::filesystem::path program = standIn("exec sleep 613");
    PageLoader pages(20s, {.program = program});
    // Given up later each time: before its program is asked for, while the program is being started, and
    // once it runs.
    for (int i = 0; i < 100; ++i) {
        // Given up at the end of each round, when the ticket is destroyed. An outcome that comes
        // before or after that fails the test.
        auto ticket = pages.load({server.address("/page"), 200, 100}, [](PageOutcome) { ADD_FAILURE(); });
        const auto until = std::chrono::steady_clock::now() + i * 100us;
        // Polls at least once, even in round 0, where the time is already up. Round 99 goes on for
        // 9.9 ms.
        do
            pages.poll();
        while (std::chrono::steady_clock::now() < until);
    }
    // Polling goes on because programs given up late may still have to be ended and collected. The
    // odd number of seconds tells these sleeps from those of other tests.
    support::pumpUntil([&] { pages.poll(); }, [&] { return runningStandIns(program).empty(); });
}

TEST_F(PageLoaderTest, APageProgramThatFailsIsEndedAtOnceAndTheNextPageLoads) {
    server.answer("/page", {"<p>x"});
    // Two programs die by a signal. Two send bytes that make no proper message and then sleep, so
    // that the failure has to come from reading them and not from the program's end. The last two
    // send nothing, one idle and one busy, and both run out of time.
    const std::vector<std::pair<std::string, std::string>> programs{
        {"kill -SEGV $$", "could not be laid out"},
        {"kill -ABRT $$", "could not be laid out"},
        {"printf 'wxyz\\377\\377\\377\\377' >&0; exec sleep 600", "could not be laid out"},
        {"printf '\\004\\0\\0\\0\\014\\0\\0\\0\\377\\377\\377\\377\\0\\0\\0\\0\\0\\0\\0\\0' >&0; exec sleep "
         "600",
         "could not be laid out"},
        {"exec sleep 600", "too long"},
        {"while :; do :; done", "too long"},
    };
    for (const auto& [script, reason] : programs) {
        // The script notes its own process number. Where `exec` follows, the sleep takes over that
        // same process, so the number still names what has to be ended.
        const std::filesystem::path program = folder.write(
            "page", "#!/bin/sh\necho $$ > " + (folder.path() / "pid").string() + "\n" + script + "\n");
        chmod(program.c_str(), 0700);
        PageLoader pages(20s, {.work = 300ms, .answer = 2s, .program = program});
        EXPECT_THAT(load(pages, "/page").error, HasSubstr(reason)) << script;
        const pid_t pid = std::stoi(readFile(folder.path() / "pid").value());
        // Killed as the load failed, so that only the collecting may be left.
        support::pumpUntil([&] { pages.poll(); }, [&] { return !running(pid); });
    }
    // A loader with the real page program again, after the failures above.
    PageLoader pages(20s);
    EXPECT_NE(load(pages, "/page").page, nullptr);
}

TEST_F(PageLoaderTest, TheBudgetCountsWorkNotWaitingForAProgram) {
    HostileServer hostile;
    hostile.answer("/page", {"<p>x"});
    hostile.answer("/attack", HostileServer::reply(Page::endlessScans));
    PageLoader pages(20s, {.work = 0.5s * PAGE_WORK_SCALE});
    // One load more than there are programs. The vector keeps its size from here on, as the
    // callbacks write into its elements by index.
    std::vector<std::optional<PageOutcome>> outcomes(PageLoader::PROCESSES + 1);
    std::vector<std::unique_ptr<Transfer>> tickets;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        // The ordinary page comes last, and waits until a program is free.
        const std::string target = i + 1 < outcomes.size() ? "/attack" : "/page";
        tickets.push_back(pages.load({hostile.address(target), 200, 100},
                                     [&outcomes, i](PageOutcome done) { outcomes[i] = std::move(done); }));
    }
    // The page waits behind attacks that each use up their whole budget. If waiting were charged
    // to it, it would fail like them.
    support::pumpUntil(
        [&] { pages.poll(); },
        [&] { return std::ranges::all_of(outcomes, [](const auto& one) { return one.has_value(); }); });
    for (std::size_t i = 0; i + 1 < outcomes.size(); ++i)
        EXPECT_THAT(outcomes[i]->error, HasSubstr("too long"));
    EXPECT_EQ(outcomes.back()->error, "");
    EXPECT_NE(outcomes.back()->page, nullptr);
}

TEST_F(PageLoaderTest, APageThatNeedsMoreMemoryThanItsProgramMayTakeFails) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' shadow memory leaves no room for a bound on data";
#endif
    server.answer("/page", {"<p>x"});
    server.answer("/attack", HostileServer::reply(Page::manyProperties));
    // With memory as the one bound set here, the exact reason can be expected, where the test of
    // both bounds above takes either. The ordinary page afterwards shows that 128 MiB are enough
    // for it.
    PageLoader pages(20s, {.memory = std::size_t{128} << 20});
    EXPECT_EQ(load(pages, "/attack").error, "The page needs too much memory");
    EXPECT_NE(load(pages, "/page").page, nullptr);
}

TEST_F(PageLoaderTest, ATicketKeptPastItsLoadCancelsNothingLater) {
    server.answer("/page", {"<p>x"});
    PageLoader pages(20s);
    for (int i = 0; i < 20; ++i) {
        std::optional<PageOutcome> first, second;
        auto kept = pages.load({server.address("/page"), 200, 100},
                               [&](PageOutcome done) { first = std::move(done); });
        support::pumpUntil([&] { pages.poll(); }, [&] { return first.has_value(); });
        const auto later = pages.load({server.address("/page"), 200, 100},
                                      [&](PageOutcome done) { second = std::move(done); });
        // The first load is over and the second is under way. If the old ticket still had a hold
        // on anything that the second one uses, this would cancel it and the wait below would not
        // be met.
        kept.reset();
        support::pumpUntil([&] { pages.poll(); }, [&] { return second.has_value(); });
        EXPECT_NE(second->page, nullptr);
    }
}

TEST(PaintedPageTest, APaintedPageIsReadOnlyWhereItFitsItsView) {
    const PaintedPage page(Bitmap::transparent(20, 30), 25, 10,
                           {{0, 0, 20, 30, "http://x/a"}, {5, 12, 5, 5, "http://x/b"}});
    const std::string message = page.message();
    // The first eight bytes are the header of the message, which read() does not take.
    const std::string body = message.substr(8);
    const std::optional<PaintedPage> read = PaintedPage::read(body, 20, 10);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->height(), 25);
    // Scrolled by 10, the point (6, 3) is row 13 of the page, where both links lie, and the later
    // one wins. Unscrolled it is row 3, outside the second link, which starts at row 12. Row 31 is
    // below them both.
    EXPECT_EQ(read->linkAt(6, 3, 10), "http://x/b");
    EXPECT_EQ(read->linkAt(6, 3, 0), "http://x/a");
    EXPECT_EQ(read->linkAt(6, 31, 0), "");

    EXPECT_FALSE(PaintedPage::read(body, 21, 10)) << "another width";
    // 30 rows were painted: too few for a view 31 high, and more than a view 5 high is allowed.
    EXPECT_FALSE(PaintedPage::read(body, 20, 31)) << "shorter than the view";
    EXPECT_FALSE(PaintedPage::read(body, 20, 5)) << "deeper than is painted";
    EXPECT_FALSE(PaintedPage::read(body.substr(0, body.size() - 1), 20, 10)) << "cut short";
    EXPECT_FALSE(PaintedPage::read(body + "x", 20, 10)) << "too long";
    std::string tall = body;
    // The lowest byte of the height, which goes from 25 to 31 where 30 rows were painted.
    tall[0] = 31; // a page height below what was painted
    EXPECT_FALSE(PaintedPage::read(tall, 20, 10));
    std::string pointing = body;
    // The lowest byte of the last number, by which the last link names its address. Two addresses
    // were sent, numbered 0 and 1, so 2 is the first that does not exist.
    pointing[pointing.size() - 4] = 2; // a link to an address that was not sent
    EXPECT_FALSE(PaintedPage::read(pointing, 20, 10));

    std::vector<LinkArea> many;
    // The addresses differ, so they have to be sent one by one: 140 of about 8010 bytes make over
    // 1.1 million. Writing such a message works, and it is the reader that refuses it.
    for (int i = 0; i < 140; ++i)
        many.push_back({0, 0, 1, 1, "http://x/" + std::to_string(i) + std::string(8000, 'a')});
    const std::string overShare = PaintedPage(Bitmap::transparent(20, 30), 25, 10, many).message();
    EXPECT_FALSE(PaintedPage::read(std::string_view(overShare).substr(8), 20, 10))
        << "addresses over the share";
}

TEST(PageSandboxTest, AShutInProcessOpensNothingConnectsNowhereAndLoadsNoCode) {
    // Opened before the fork, since the child may open no socket once it is shut in.
    const int unconnected = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(unconnected, 0);
    struct stat state {};
    // The leading zero byte makes this an abstract name, with no file behind it. Without the
    // sandbox the connection would be refused for want of a listener, with an error other than
    // EPERM.
    const sockaddr_un nowhere{.sun_family = AF_UNIX, .sun_path = "\0harvelle-nowhere"};
    char* const noArguments[] = {nullptr};
    // Each call gives a negative number when it fails. Signal 0 only asks whether the parent could
    // be signalled. The case of fstatat has its own entry because a C library may carry out fstat
    // as fstatat with an empty path, so a rule has to tell the two uses apart.
    const std::vector<std::pair<std::string, std::function<long()>>> refused{
        {"open", [] { return open("/etc/hostname", O_RDONLY); }},
        {"socket", [] { return socket(AF_INET, SOCK_STREAM, 0); }},
        {"connect",
         [&] { return connect(unconnected, reinterpret_cast<const sockaddr*>(&nowhere), sizeof nowhere); }},
        {"kill", [] { return kill(getppid(), 0); }},
        {"execve", [&] { return execve("/proc/self/exe", noArguments, noArguments); }},
        {"stat", [&] { return stat("/etc/hostname", &state); }},
        {"fstatat with a path", [&] { return fstatat(unconnected, "/etc/hostname", &state, AT_EMPTY_PATH); }},
        {"mmap that runs code",
         [] {
             // MAP_FAILED is the pointer of value -1, so the cast makes a failure negative like
             // those of the other calls.
             return reinterpret_cast<long>(
                 mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
         }},
    };
    // What a page needs goes on: memory, the state of what it has open, and the socket that it has.
    const std::vector<std::pair<std::string, std::function<bool()>>> allowed{
        {"memory", [] { return std::vector<char>(64 << 20, 'x').back() == 'x'; }},
        {"fstat", [&] { return fstat(unconnected, &state) == 0 && S_ISSOCK(state.st_mode); }},
        {"write", [] { return write(STDOUT_FILENO, "", 0) == 0; }},
    };
    // The sandbox is entered in a child, so that the test process and the tests after this one
    // keep their rights.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        enterSandbox();
        // The exit status names the first check that failed: 1 to 8 for the refused calls, 9 to 11
        // for the allowed ones, 0 for none. The error has to be EPERM, as a call that fails for
        // another reason was not stopped by the sandbox. _exit() leaves without running the exit
        // handlers copied from the parent.
        for (std::size_t i = 0; i < refused.size(); ++i)
            if (refused[i].second() >= 0 || errno != EPERM)
                _exit(static_cast<int>(1 + i));
        for (std::size_t i = 0; i < allowed.size(); ++i)
            if (!allowed[i].second())
                _exit(static_cast<int>(1 + refused.size() + i));
        _exit(0);
    }
    close(unconnected);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to read, so this comes before the decoding.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    // Turned back into a name below: 10 is more than the 8 refused calls, so it is allowed[10 - 1
    // - 8], the fstat.
    const auto failed = static_cast<std::size_t>(WEXITSTATUS(status));
    EXPECT_EQ(failed, 0) << (failed == 0 ? ""
                             : failed <= refused.size()
                                 ? refused[failed - 1].first + " was not refused"
                                 : allowed[failed - 1 - refused.size()].first + " failed");
}

TEST(PageSandboxTest, TheKernelEndsAProcessThatSpinsPastItsProcessorSeconds) {
    // It would stop by itself well after its bound, so that a bound that does not hold fails the test.
    constexpr int BOUND = 1;
    constexpr long SPINS_FOR = 5;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 8 GiB are far more than this loop needs, so that the bound on processor time is what
        // ends it.
        limitPageProcess(std::size_t{8} << 30, BOUND);
        // Counts the processor time of the process and not the time on the clock, so a busy
        // machine does not shorten the spin.
        for (timespec spent{}; spent.tv_sec < SPINS_FOR;)
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    // wait4() gives the usage of this one child, where getrusage() would add up all children
    // collected so far.
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "ended by itself with " << status;
    // The soft bound sends SIGXCPU and the hard one SIGKILL, and either shows that the kernel
    // ended the process.
    EXPECT_THAT(WTERMSIG(status), testing::AnyOf(SIGXCPU, SIGKILL));
    // User and system time together, as the bound counts both: 0.98 s and 0.03 s make 1.01 s.
    const double spent = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    EXPECT_GE(spent, BOUND - 0.05) << "ended before its bound";
    // The hard bound, a second later, ends it at the latest; the counts are of processor time.
    EXPECT_LE(spent, BOUND + 1.5) << "ended well after its bound";
}

// Where the game's standard error is a file, a page program that writes to it must not be ended for that.
TEST(PageSandboxTest, AWritePastTheFileBoundFailsAndTheProcessLivesOn) {
    const support::TemporaryFolder folder;
    const std::filesystem::path errors = folder.path() / "errors";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened before the sandbox, which refuses open(), and put in the place of standard error,
        // as the child of a game with redirected errors would find it.
        const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        enterSandbox();
        // By default a write past the bound on file size raises SIGXFSZ, which ends the process.
        // Here it has to return with EFBIG instead, and the child has to get as far as its own
        // exit.
        const bool refused = write(STDERR_FILENO, "x", 1) < 0 && errno == EFBIG;
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended with " << status;
    // The file was created by the child, and not one byte of the write has reached it.
    EXPECT_EQ(std::filesystem::file_size(errors), 0U);
}

} // namespace
} // namespace platform::desktop
