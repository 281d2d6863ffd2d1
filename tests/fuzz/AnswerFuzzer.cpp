// Reads what a page program sends back as the game reads it: the bytes as they arrive, cut into messages, and
// each message as the painted page, the addresses wanted or the reason for failing. The first byte of the
// input is the view's width, the second its height, the third how many bytes arrive at a time and the fourth
// the longest message, in steps of 4 KiB; the rest is what the program sent.

#include "platform/desktop/web/PageMessages.h"
#include "platform/desktop/web/PaintedPage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace platform;
using namespace platform::desktop;

void require(bool holds) {
    if (!holds)
        __builtin_trap();
}

void readPainted(std::string_view body, int width, int viewHeight) {
    const std::optional<PaintedPage> page = PaintedPage::read(body, width, viewHeight);
    if (!page)
        return;
    // What was read says again exactly what was sent.
    require(page->message() == MessageWriter().bytes(body).framed(PageMessage::painted));
    require(page->height() >= 0);
    for (const int scrollY :
         {-viewHeight, 0, page->height() / 2, page->height(), page->height() + viewHeight}) {
        const Bitmap view = page->paint(scrollY);
        require(view.width == width && view.height == viewHeight &&
                view.pixels.size() == std::size_t{4} * width * viewHeight);
        for (const int y : {-1, 0, viewHeight - 1, viewHeight})
            for (const int x : {-1, 0, width - 1, width})
                page->linkAt(x, y, scrollY);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const int width = data[0] + 1;
    const int viewHeight = data[1] + 1;
    const std::size_t arriving = data[2] % 64 + 1;
    const std::size_t longest = std::size_t{data[3]} << 12;
    const std::string_view sent(reinterpret_cast<const char*>(data) + 4, size - 4);

    MessageBuffer buffer(longest);
    std::string taken;
    for (std::size_t at = 0; at < sent.size() && !buffer.broken(); at += arriving) {
        buffer.add(sent.substr(at, arriving));
        while (std::optional<MessageBuffer::Message> message = buffer.take()) {
            require(message->body.size() <= longest);
            taken += MessageWriter().bytes(message->body).framed(message->kind);
            switch (message->kind) {
            case PageMessage::painted:
                readPainted(message->body, width, viewHeight);
                break;
            case PageMessage::wanted:
                if (const auto addresses = readWanted(message->body, 32)) {
                    require(addresses->size() <= 32);
                    for (const std::string_view address : *addresses)
                        require(address.size() <= message->body.size());
                }
                break;
            case PageMessage::failed:
                if (const std::optional<std::string> reason = readReason(message->body))
                    require(!reason->empty() && reason->size() <= 500);
                break;
            default:
                break;
            }
        }
    }
    // The messages are cut from what was sent, in order, and nothing is lost or made up.
    require(sent.starts_with(taken));
    return 0;
}
