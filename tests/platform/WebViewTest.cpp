#include "platform/desktop/web/CurlHttp.h"
#include "platform/desktop/web/HtmlView.h"
#include "platform/desktop/web/PageBounds.h"
#include "support/HostileServer.h"
#include "support/PngReply.h"

#include <gmock/gmock.h>

#include <thread>

namespace platform::desktop {
namespace {

using namespace std::chrono_literals;
using support::HostileServer;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = LoopbackServer::Fault;
using Reply = LoopbackServer::Reply;

constexpr unsigned RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF;

Reply redPicture(int width, int height) {
    return support::pngReply(width, height, [](cairo_t* canvas) {
        cairo_set_source_rgb(canvas, 1, 0, 0);
        cairo_paint(canvas);
    });
}

unsigned colorAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = &bitmap.pixels.at(std::size_t{4} * (y * bitmap.width + x));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

std::string repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

struct WebViewTest : testing::Test {
    /// "complete", or the reason of the error.
    std::string load(const std::string& address) {
        outcome.clear();
        view.load(address);
        EXPECT_THAT(outcome, IsEmpty());
        support::pumpUntil([&] { pages.poll(); }, [&] { return !outcome.empty(); });
        return outcome;
    }

    std::string show(const std::string& html) {
        server.answer("/ads/page", {html});
        return load(server.address("/ads/page"));
    }

    LoopbackServer server;
    CurlHttp http{20s};
    PageLoader pages{20s};
    std::string outcome;
    std::vector<std::string> locations;
    WebView::Navigation navigation = WebView::Navigation::follow;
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
    server.answer("/css/all.css",
                  {"body { margin: 0 } div { height: 50px } #tiled { background: url(tile.png) }"});
    ASSERT_EQ(show(R"(<link rel="stylesheet" href="../css/all.css">
                      <div style="background: #0f0"><img src="red.png" width="40" height="40"></div>
                      <div style="font: 60px sans-serif; color: #00f">&#9608;</div>
                      <div id="tiled"></div><script>document.write("text")</script>)"),
              "complete");

    const Bitmap top = view.snapshot(0);
    EXPECT_EQ(colorAt(top, 20, 20), RED);
    EXPECT_EQ(colorAt(top, 100, 20), GREEN);
    EXPECT_EQ(colorAt(top, 15, 85), BLUE);
    EXPECT_EQ(colorAt(top, 150, 85), WHITE);
    EXPECT_EQ(view.pageHeight(), 150);
    EXPECT_EQ(colorAt(view.snapshot(50), 150, 85), RED);
}

TEST_F(WebViewTest, ReportsRedirectsAndTappedLinks) {
    server.answer("/start", Reply::redirect("/ads/page"));
    server.answer("/ads/page", {R"(<body style="margin: 0"><div style="height: 100px"></div>
        <a href="next?a=1&amp;b=2"><div style="height: 50px"></div></a>
        <a href="market://details?id=x" style="display: block; height: 50px">store</a>)"});
    ASSERT_EQ(load(server.address("/start")), "complete");

    navigation = WebView::Navigation::cancel;
    view.tap(10, 25, 0);
    view.tap(10, 25, 100);
    view.tap(10, 60, 100);
    EXPECT_THAT(locations, ElementsAre(server.address("/ads/page"), server.address("/ads/next?a=1&b=2"),
                                       "market://details?id=x"));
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
        const auto transfer =
            http.send({address}, [&](HttpResponse answer) { response = std::move(answer); });
        support::pumpUntil([&] { http.poll(); }, [&] { return response.has_value(); });
        EXPECT_THAT(response->body, IsEmpty()) << address;
        EXPECT_NE(response->error, "") << address;
    }
}

TEST_F(WebViewTest, APageThatCannotBeShownEndsInAnError) {
    const std::vector<std::pair<Reply, std::string>> cases{
        {{.body = "<p>Sorry", .status = 500}, "error"},
        {{.fault = Fault::endless}, "The answer is too large"},
        {{"\x89PNG", "image/png"}, "not a web page"},
        {Reply::redirect("/bad"), "Too many redirects"},
        {{repeated("<div>", 20'000)}, "too deeply nested"},
        {{repeated("<table><tr><td>", 14) + "x"}, "too deeply nested"},
        {{repeated("<b style='float: left'>", 50) + "x"}, "too deeply nested"},
        {{"<table><tr><td colspan=2000000000>x"}, "too large"},
        {HostileServer::reply(HostileServer::Page::slowStyles), "too long a selector"},
        {HostileServer::reply(HostileServer::Page::costlyStyles), "would take too long"},
        {HostileServer::reply(HostileServer::Page::deepBoxes), "too deeply nested"},
        {HostileServer::reply(HostileServer::Page::manyRules), "too long to lay out"},
        {{"<link rel=stylesheet href=/costly.css>" + repeated("<div>", 40)}, "would take too long"},
    };
    server.answer("/costly.css", {"@import url(/costlier.css);", "text/css"});
    server.answer("/costlier.css",
                  {"@media screen { div div div div div div div div div { color: red } }", "text/css"});
    for (const auto& [reply, reason] : cases) {
        server.answer("/bad", reply);
        EXPECT_THAT(load(server.address("/bad")), HasSubstr(reason));
    }
    EXPECT_FALSE(view.hasPage());
}

TEST_F(WebViewTest, APageGoesWithoutWhatIsBroken) {
    server.answer("/huge.png", redPicture(5000, 1));
    server.answer("/torn.png", {redPicture(50, 50).body.substr(0, 60), "image/png"});
    server.answer("/loop.css", {"@import url(loop.css); @import url(loop.css);"});
    ASSERT_EQ(show(R"(<link rel="stylesheet" href="/loop.css"><body style="margin: 0"><img src="/huge.png"
                      width="50" height="50"><img src="/torn.png"><img src="/missing.png"><img src="">)"),
              "complete");
    EXPECT_EQ(colorAt(view.snapshot(0), 20, 20), WHITE);

    EXPECT_EQ(show(R"(<html style="display: table-cell">x)"), "complete");

    std::string noise;
    for (unsigned i = 1; i < 5000; ++i)
        noise += static_cast<char>(i * i % 251 + 1);
    ASSERT_EQ(show(noise), "complete");
    EXPECT_EQ(view.snapshot(0).width, 200);
}

TEST_F(WebViewTest, PicturesAreBoundedInSumAndInKind) {
    server.answer("/large.png", redPicture(4096, 2100));
    server.answer("/small.png", redPicture(4, 4));
    server.answer("/drawing.svg", {R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
                                      <rect width="4" height="4" fill="red"/></svg>)",
                                   "image/svg+xml"});
    ASSERT_EQ(show(R"(<style>body { margin: 0 } img { float: left; width: 40px; height: 40px }</style>
        <img src="/large.png?1"><img src="/large.png?2"><img src="/small.png"><img src="/drawing.svg">)"),
              "complete");
    const Bitmap page = view.snapshot(0);
    EXPECT_THAT((std::array{colorAt(page, 20, 20), colorAt(page, 60, 20), colorAt(page, 100, 20),
                            colorAt(page, 140, 20)}),
                ElementsAre(RED, WHITE, RED, WHITE));
}

TEST_F(WebViewTest, ATallPageIsKeptAFewViewsDeep) {
    ASSERT_EQ(show(R"(<body style="margin: 0"><div style="height: 5000px; background: #f00"></div>
                      <p style="background: #00f">end)"),
              "complete");
    EXPECT_EQ(view.pageHeight(), 400);
    EXPECT_EQ(colorAt(view.snapshot(350), 10, 99), RED);
}

TEST_F(WebViewTest, AViewThatGoesAwayHearsNoMoreOfItsPage) {
    server.answer("/slow", {.fault = Fault::hangs});
    server.answer("/huge.png", redPicture(4000, 4000));
    for (const char* page : {"/slow", "/ads/page"}) {
        HtmlView gone(pages, 200, 100,
                      {[](const std::string&) { return WebView::Navigation::follow; },
                       [] { ADD_FAILURE() << "complete"; },
                       [](const std::string& reason) { ADD_FAILURE() << reason; }});
        server.answer("/ads/page", {"<img src=/huge.png>"});
        gone.load(server.address(page));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(show("<p>x"), "complete");
}

TEST(PageLoaderTest, APageThatTheEngineWorksOnForTooLongFails) {
    LoopbackServer server;
    server.answer("/huge.png", redPicture(4000, 4000));
    server.answer("/page", {"<img src=/huge.png><img src=/huge.png?2>"});
    PageLoader pages(20s, 1ms);
    std::optional<PageOutcome> outcome;
    const auto ticket =
        pages.load({server.address("/page"), 200, 100}, [&](PageOutcome done) { outcome = std::move(done); });
    support::pumpUntil([&] { pages.poll(); }, [&] { return outcome.has_value(); });
    EXPECT_THAT(outcome->error, HasSubstr("too long"));
    EXPECT_EQ(outcome->page, nullptr);
}

TEST(PageLoaderTest, APageThatWaitsForAThreadForTooLongFails) {
    LoopbackServer server;
    server.answer("/slow", {.fault = Fault::hangs});
    server.answer("/page", {"<p>x"});
    PageLoader pages(20s, 300ms);
    std::optional<PageOutcome> outcome;
    const auto load = [&] {
        outcome.reset();
        auto ticket = pages.load({server.address("/page"), 200, 100},
                                 [&](PageOutcome done) { outcome = std::move(done); });
        support::pumpUntil([&] { pages.poll(); }, [&] { return outcome.has_value(); });
        return ticket;
    };
    {
        // Requests that hang keep every page thread, so the page waits for its turn.
        std::vector<std::unique_ptr<Transfer>> busy;
        for (int i = 0; i < PageLoader::THREADS; ++i)
            busy.push_back(pages.load({server.address("/slow"), 200, 100}, [](PageOutcome) {}));
        load();
        EXPECT_THAT(outcome->error, HasSubstr("too long"));
    }
    load();
    EXPECT_EQ(outcome->error, "");
    EXPECT_NE(outcome->page, nullptr);
}

TEST(PixelAllowanceTest, BoundsEachPageAndAllTogether) {
    constexpr long PAGE = PixelAllowance::PER_PAGE;
    std::atomic<long> allPages = 0;
    PixelAllowance first(allPages), second(allPages), third(allPages);
    EXPECT_TRUE(first.take(PAGE - 1));
    EXPECT_FALSE(first.take(2));
    EXPECT_TRUE(second.take(PixelAllowance::ALL_PAGES - PAGE));
    EXPECT_FALSE(third.take(2));
    first.giveBack();
    EXPECT_TRUE(third.take(PAGE));
}

TEST(StyleBudgetTest, PassesOnlyWhatItHasRead) {
    const TreeShape tree{.tags = 10, .depth = 5, .widestFamily = 3};
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a  >b , c~d e{color:red}", "a > b, c ~ d e {color:red}\n"},
        {"/* { */ p { x: y } /* } */", "p { x: y }\n"},
        {"a[title = 'x y'] :not( b ) {}", "a[title='xy'] :not(b) {}\n"},
        {"@import url(a.css); @font-face { src: x } @media print { p {} q { r { } } }",
         "@import url(a.css);\n@media print {\np {}\n}\n"},
        {"} p { x: y", "p { x: y}\n"},
    };
    for (const auto& [sheet, admitted] : cases)
        EXPECT_EQ(StyleBudget(tree).admit(sheet), admitted) << sheet;

    EXPECT_THROW(StyleBudget(tree).admit("a b c d e f g h i j k {}"), std::runtime_error);
    StyleBudget budget({.tags = 2000, .depth = 64, .widestFamily = 100});
    EXPECT_NO_THROW(budget.admit("a > b > c > d {} a + b {} a b {}"));
    EXPECT_THROW(budget.admit("a ~ b ~ c ~ d {}"), std::runtime_error);
}

} // namespace
} // namespace platform::desktop
