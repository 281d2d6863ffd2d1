#include "support/HostileServer.h"

#include "support/PngReply.h"

#include <fmt/core.h>

#include <cstdio>
#include <jpeglib.h>

namespace support {
namespace {

constexpr int NESTING = 60;
constexpr int PICTURES = 40;
constexpr int PICTURE_SIDE = 4000;
constexpr int RULES = 500;
constexpr int PARAGRAPHS = 1990;
constexpr int PROPERTY_PARAGRAPHS = 1900;
constexpr int SCANNED_SIDE = 2800;
constexpr std::size_t ANSWER_BYTES = (4 << 20) - (4 << 10); ///< just short of the largest answer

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

/// Every name of one to three letters: 18,278 of them.
std::string madeUpProperties() {
    std::string all;
    const auto add = [&all](const std::string& name) { all += name + ": x; "; };
    for (char a = 'a'; a <= 'z'; ++a) {
        add({a});
        for (char b = 'a'; b <= 'z'; ++b) {
            add({a, b});
            for (char c = 'a'; c <= 'z'; ++c)
                add({a, b, c});
        }
    }
    return all;
}

/// A grey progressive JPEG, whose last scan then comes again and again until the answer is nearly full.
std::string endlesslyScannedJpeg() {
    jpeg_compress_struct writer{};
    jpeg_error_mgr errors{};
    writer.err = jpeg_std_error(&errors);
    jpeg_create_compress(&writer);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writer, &bytes, &size);
    writer.image_width = SCANNED_SIDE;
    writer.image_height = SCANNED_SIDE;
    writer.input_components = 3;
    writer.in_color_space = JCS_RGB;
    jpeg_set_defaults(&writer);
    jpeg_simple_progression(&writer);
    jpeg_start_compress(&writer, TRUE);
    std::vector<unsigned char> line(std::size_t{3} * SCANNED_SIDE);
    for (int y = 0; y < SCANNED_SIDE; ++y) {
        for (std::size_t x = 0; x < line.size(); ++x)
            line[x] = static_cast<unsigned char>(x / 3 / 64 * 16 + y / 64 * 8);
        JSAMPROW row = line.data();
        jpeg_write_scanlines(&writer, &row, 1);
    }
    jpeg_finish_compress(&writer);
    jpeg_destroy_compress(&writer);
    std::string picture(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);

    const std::size_t lastScan = picture.rfind("\xFF\xDA");
    const std::string scan = picture.substr(lastScan, picture.size() - 2 - lastScan);
    std::string all = picture.substr(0, picture.size() - 2);
    while (all.size() + scan.size() + 2 < ANSWER_BYTES)
        all += scan;
    return all + "\xFF\xD9";
}

} // namespace

HostileServer::HostileServer() {
    answer("/huge.png", pngReply(PICTURE_SIDE, PICTURE_SIDE, [](cairo_t* canvas) {
               cairo_set_source_rgb(canvas, 0.2, 0.6, 0.9);
               cairo_paint(canvas);
           }));
    answer("/scans.jpg", {endlesslyScannedJpeg(), "image/jpeg"});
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
    case Page::manyProperties:
        return {"<style>*, *::before, *::after { " + madeUpProperties() + "}</style>" +
                repeated("<p>x</p>", PROPERTY_PARAGRAPHS)};
    case Page::endlessScans:
        return {"<img src='/scans.jpg' width='280' height='280'>"};
    case Page::endless:
        return {.fault = Fault::endless};
    case Page::hangs:
        return {.fault = Fault::hangs};
    case Page::garbage:
        return {.fault = Fault::garbage};
    }
    return {};
}

void HostileServer::serveOrdinaryPage(const std::string& address) {
    constexpr int PICTURES = 6;
    constexpr int SIDE = 1000;
    constexpr int OFFERS = 120;
    std::string offers;
    for (int i = 0; i < OFFERS; ++i) {
        offers += fmt::format(
            R"(<tr><td class="offer"><table><tr><td><b>Offer {0}</b></td><td><a href="/offer/{0}">Get it</a></td></tr>
            <tr><td colspan="2"><table><tr><td>{1}</td></tr></table></td></tr></table></td>
            <td><ul><li>Fresh</li><li>Sweet</li><li>Ripe</li></ul></td></tr>
)",
            i, repeated("Sun-warm strawberries from the farm, picked this morning. ", 2));
    }
    std::string pictures;
    for (int i = 0; i < PICTURES; ++i) {
        answer(fmt::format("/photo{}.png", i), pngReply(SIDE, SIDE, [i](cairo_t* canvas) {
                   cairo_set_source_rgb(canvas, 0.1 * i, 0.8, 0.3);
                   cairo_paint(canvas);
               }));
        pictures += fmt::format("<img src='/photo{}.png' width='50' height='50'>", i);
    }
    // Most of such a page's weight is in its scripts, which are not run.
    const std::string script =
        repeated("window.offers.push({id: 1, name: 'strawberries', price: 2});\n", 4000);
    answer(address, {fmt::format(R"(<style>body {{ margin: 0; font: 14px sans-serif }}
        .offer {{ border: 1px solid #8a5 }} td {{ padding: 2px }} #top {{ background: #2a6; height: 60px }}
        </style><script>{}</script><div id="top">{}</div><table>{}</table>)",
                                 script, pictures, offers)});
}

} // namespace support
