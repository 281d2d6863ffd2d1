#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::desktop {

/// What the game and a page process say to each other over their socket. A message is its kind and its
/// length, each four bytes in the machine's order, and then that many bytes. The game trusts nothing that the
/// page process says: every length is checked before it is used.
enum class PageMessage : std::uint32_t {
    page = 1, ///< to the page process: the view's width and height, the page's address and its HTML
    resource, ///< to the page process: an address and what was fetched from it, empty if that failed
    roundEnd, ///< to the page process: every resource asked for has been sent
    wanted,   ///< to the game: the addresses of the resources to fetch next
    painted,  ///< to the game: the page's height, the painted views and the link areas
    failed,   ///< to the game: why the page cannot be shown
};

/// Builds the body of a message.
class MessageWriter {
public:
    MessageWriter& number(std::uint32_t value);
    MessageWriter& text(std::string_view value);
    MessageWriter& bytes(std::string_view value);

    /// The whole message, with its head. A head for `following` more bytes, which are sent after it as they
    /// are, spares copying a long body.
    std::string framed(PageMessage kind, std::size_t following = 0) const;

private:
    std::string body_;
};

/// Reads the body of a message. Once anything is missing or longer than allowed, it stays broken and gives
/// zeros and empty texts.
class MessageReader {
public:
    explicit MessageReader(std::string_view body) : rest_(body) {}

    std::uint32_t number();
    std::string_view text(std::size_t longest);
    std::string_view bytes(std::size_t length);

    /// Whether everything was there and nothing is left over.
    bool whole() const { return !broken_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool broken_ = false;
};

/// Collects the bytes that come in and cuts whole messages off them.
class MessageBuffer {
public:
    struct Message {
        PageMessage kind{};
        std::string body;
    };

    /// Messages longer than `longest` make the buffer broken.
    explicit MessageBuffer(std::size_t longest) : longest_(longest) {}

    void add(std::string_view bytes);
    std::optional<Message> take();
    bool broken() const { return broken_; }

private:
    std::size_t longest_;
    std::string bytes_;
    std::size_t taken_ = 0;
    /// A large message, whose body is filled as it comes in, in memory kept for it at its head.
    std::optional<Message> large_;
    std::size_t largeLength_ = 0;
    bool broken_ = false;
};

/// Why a page program says that it cannot show its page; nothing if that does not read as a reason.
std::optional<std::string> readReason(std::string_view body);

/// The addresses that a page program asks for; nothing if the list is not whole or names more than `most`.
std::optional<std::vector<std::string_view>> readWanted(std::string_view body, std::size_t most);

} // namespace platform::desktop
