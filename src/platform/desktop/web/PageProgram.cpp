/*
 * Lays out one page in a process of its own and answers over the socket at standard input. The
 * order in runPageProgram matters: bounds first, then loading what needs files, then the sandbox,
 * and only after that is the page read. The layout is given fetch as its way to resources, which
 * asks the game and blocks until the round is in. A Broken ends the program without an answer;
 * other errors are sent to the game as a reason.
 */
#include "platform/desktop/web/PageProgram.h"

#include "platform/desktop/web/CairoPainter.h"
#include "platform/desktop/web/CurlHttp.h"
#include "platform/desktop/web/PageMessages.h"
#include "platform/desktop/web/PageSandbox.h"
#include "platform/desktop/web/PageWork.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::desktop {
namespace {

constexpr int SOCKET = STDIN_FILENO;

/// So that the game's own threads go first, while a page on a busy machine still gets a fair part of a core.
constexpr int NICENESS = 5;

/// The longest message that the game sends: a page or a resource with its address.
constexpr std::size_t LONGEST_MESSAGE = CurlHttp::MAX_BODY_BYTES + 2 * PaintedPage::MAX_ADDRESS_BYTES + 64;

struct Broken : std::runtime_error {
    Broken() : std::runtime_error("The game hung up") {}
};

class Channel {
public:
    // One read can bring several messages or part of one, so the buffer is asked first, and the
    // socket is read only when no whole message is there.
    MessageBuffer::Message receive() {
        while (true) {
            if (std::optional<MessageBuffer::Message> message = buffer_.take())
                return std::move(*message);
            std::array<char, 64 << 10> bytes{};
            const ssize_t read = ::read(SOCKET, bytes.data(), bytes.size());
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0 || buffer_.broken())
                throw Broken();
            buffer_.add({bytes.data(), static_cast<std::size_t>(read)});
        }
    }

    static void send(std::string_view message) {
        while (!message.empty()) {
            const ssize_t written = ::write(SOCKET, message.data(), message.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw Broken();
            message.remove_prefix(static_cast<std::size_t>(written));
        }
    }

private:
    MessageBuffer buffer_{LONGEST_MESSAGE};
};

/// Loads what the engine would otherwise load on its first page, from files that it may not open later.
void loadAhead() {
    CairoPainter::openFontsAhead();
    for (const char* format : {"png", "jpeg", "gif"}) {
        // Creating the loader is enough to load the decoder of that format. Closing it without a
        // picture fails, and that error is not asked for.
        if (GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(format, nullptr)) {
            gdk_pixbuf_loader_close(loader, nullptr);
            g_object_unref(loader);
        }
    }
    HtmlPage page("<p style='font-weight: bold'>Harvelle <i>x</i>", "http://localhost/", {}, 16, 16);
    page.paintAll();
}

// A width or height of 0x80000000 or more turns negative in the cast and is refused along with
// zero; a body cut short is refused because the reader is not whole.
PageSource readPage(Channel& channel) {
    const MessageBuffer::Message message = channel.receive();
    MessageReader in(message.body);
    PageSource source;
    source.width = static_cast<int>(in.number());
    source.height = static_cast<int>(in.number());
    source.address = in.text(PaintedPage::MAX_ADDRESS_BYTES);
    source.html = in.text(CurlHttp::MAX_BODY_BYTES);
    if (message.kind != PageMessage::page || !in.whole() || source.width < 1 || source.height < 1)
        throw Broken();
    return source;
}

// One round: sends the list, then gathers resource messages by address, in whatever order they
// come, until roundEnd. An address sent twice keeps the later body.
HtmlPage::Resources fetch(Channel& channel, const std::vector<std::string>& addresses) {
    MessageWriter wanted;
    wanted.number(addresses.size());
    for (const std::string& address : addresses)
        wanted.text(address);
    Channel::send(wanted.framed(PageMessage::wanted));
    HtmlPage::Resources resources;
    for (MessageBuffer::Message message = channel.receive(); message.kind != PageMessage::roundEnd;
         message = channel.receive()) {
        MessageReader in(message.body);
        const std::string_view address = in.text(PaintedPage::MAX_ADDRESS_BYTES);
        const std::string_view body = in.text(CurlHttp::MAX_BODY_BYTES);
        if (message.kind != PageMessage::resource || !in.whole())
            throw Broken();
        resources[std::string(address)] = body;
    }
    return resources;
}

void fail(const char* reason) {
    Channel::send(MessageWriter().text(reason).framed(PageMessage::failed));
}

} // namespace

int runPageProgram(int argc, char** argv) {
    // Whatever becomes of the game, this process goes with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Checked after the prctl: a game that ended before it sends no death signal, but then the
    // parent's id no longer matches the one passed in.
    if (argc != 4 || getppid() != std::atoi(argv[1]))
        return 1;
    // Closes what the game let through from descriptor 3 upwards; the socket is 0 and stays.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    setpriority(PRIO_PROCESS, 0, NICENESS);
    try {
        limitPageProcess(std::strtoull(argv[2], nullptr, 10), std::atoi(argv[3]));
        loadAhead();
        enterSandbox();
        Channel channel;
        const PageSource source = readPage(channel);
        // A failed layout is told from here and still ends with 0, since the game has its answer.
        // Broken is caught first because it is a std::exception too, and its reason would
        // otherwise be sent over the broken connection.
        try {
            const PaintedPage page = layOutPage(
                source, [&](const std::vector<std::string>& addresses) { return fetch(channel, addresses); });
            Channel::send(page.message());
        } catch (const Broken&) {
            throw;
        } catch (const std::bad_alloc&) {
            fail("The page needs too much memory");
        } catch (const std::exception& error) {
            fail(error.what());
        }
    } catch (const Broken&) {
        return 1;
    } catch (const std::exception& error) {
        // Errors from the bounds, the loading and the sandbox also end up here, before a page was
        // read. Broken can come again from this send and must not leave the function.
        try {
            fail(error.what());
        } catch (const Broken&) {
        }
        return 1;
    }
    return 0;
}

} // namespace platform::desktop
