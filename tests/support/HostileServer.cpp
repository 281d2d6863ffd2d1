#include "support/HostileServer.h"

#include "support/PngReply.h"

#include <fmt/core.h>

namespace support {
namespace {

constexpr int NESTING = 60;
constexpr int PICTURES = 40;
constexpr int PICTURE_SIDE = 4000;
constexpr int RULES = 500;
constexpr int PARAGRAPHS = 1990; ///< just short of the most tags that a page may have

std::string repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

/// A selector of `parts` parts that ends at the innermost tag and never matches, over NESTING boxes.
std::string nestedUnder(int parts) {
    return fmt::format("<style>p{} span {{ color: red }}</style>{}<span>x</span>",
                       repeated(" div", parts - 2), repeated("<div>", NESTING));
}

} // namespace

HostileServer::HostileServer() {
    answer("/huge.png", pngReply(PICTURE_SIDE, PICTURE_SIDE, [](cairo_t* canvas) {
               cairo_set_source_rgb(canvas, 0.2, 0.6, 0.9);
               cairo_paint(canvas);
           }));
    serve(Page::slowStyles);
}

void HostileServer::serve(Page delivery, Page button, Page video) {
    answer("zoneid=page", reply(delivery));
    answer("zoneid=button", reply(button));
    answer("/video", reply(video));
}

LoopbackServer::Reply HostileServer::reply(Page page) {
    switch (page) {
    case Page::slowStyles:
        return {nestedUnder(NESTING - 4)};
    case Page::costlyStyles:
        return {nestedUnder(10)};
    case Page::deepBoxes:
        return {repeated("<b style='display: inline-block'>", 40) + "x"};
    case Page::manyRules:
        return {"<style>" +
                repeated("p { color: red; margin: 1px; padding: 1px; border: 1px solid red }\n", RULES) +
                "</style>" + repeated("<p>", PARAGRAPHS)};
    case Page::hugePictures: {
        std::string pictures;
        for (int i = 0; i < PICTURES; ++i)
            pictures += fmt::format("<img src='/huge.png?{}' width='40' height='40'>", i);
        return {pictures};
    }
    case Page::endless:
        return {.fault = Fault::endless};
    case Page::hangs:
        return {.fault = Fault::hangs};
    case Page::garbage:
        return {.fault = Fault::garbage};
    }
    return {};
}

} // namespace support
