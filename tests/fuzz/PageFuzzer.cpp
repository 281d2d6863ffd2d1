// Lays out and paints what it is given as a page does in the page program, with the same bounds; run it with
// the page program's memory, -rss_limit_mb=512, and a timeout that leaves a sanitized page room. The input is
// the page, and after its first zero byte the one answer that every picture and style sheet of the page gets.

#include "platform/desktop/web/CairoPainter.h"
#include "platform/desktop/web/PageWork.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    platform::desktop::CairoPainter::openFontsAhead();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::desktop;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\0');
    const std::string_view answer = end == std::string_view::npos ? "" : input.substr(end + 1);
    const PageSource source{.address = "http://ads.example/page/",
                            .html = std::string(input.substr(0, end)),
                            .width = 320,
                            .height = 240};
    try {
        layOutPage(source, [&](const std::vector<std::string>& addresses) {
            HtmlPage::Resources resources;
            for (const std::string& address : addresses)
                resources[address] = answer;
            return resources;
        });
    } catch (const std::runtime_error&) {
    } catch (const std::bad_alloc&) {
    }
    return 0;
}
