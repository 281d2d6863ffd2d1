/*
 * Builds and takes apart the messages between the game and a page program. Each is a head of two
 * 32-bit numbers, the kind and the length of the body, and then the body. MessageWriter fills a
 * body and frames it, MessageBuffer cuts incoming bytes into whole messages, and MessageReader
 * reads a body piece by piece. Numbers are copied in the machine's own byte order, so both ends
 * must share it.
 */
#include "platform/desktop/web/PageMessages.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform::desktop {
namespace {

constexpr std::size_t HEAD_BYTES = 8;

/// Messages longer than this are filled in memory of their own as they come in; shorter ones are copied out
/// of the buffer.
constexpr std::size_t LARGE_BYTES = 64 << 10;

constexpr std::size_t MAX_REASON_BYTES = 500;

void append(std::string& out, std::uint32_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

// Needs at least four bytes, which the callers check; copying them allows for any alignment.
std::uint32_t numberAt(std::string_view bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

} // namespace

MessageWriter& MessageWriter::number(std::uint32_t value) {
    append(body_, value);
    return *this;
}

MessageWriter& MessageWriter::text(std::string_view value) {
    append(body_, static_cast<std::uint32_t>(value.size()));
    return bytes(value);
}

MessageWriter& MessageWriter::bytes(std::string_view value) {
    body_.append(value);
    return *this;
}

// `following` counts bytes that the caller sends right after: with a body of 10 and 1,000
// following, the head says 1,010 but only 18 bytes are returned.
std::string MessageWriter::framed(PageMessage kind, std::size_t following) const {
    std::string all;
    all.reserve(HEAD_BYTES + body_.size());
    append(all, static_cast<std::uint32_t>(kind));
    append(all, static_cast<std::uint32_t>(body_.size() + following));
    return all.append(body_);
}

std::uint32_t MessageReader::number() {
    const std::string_view read = bytes(sizeof(std::uint32_t));
    return broken_ ? 0 : numberAt(read);
}

std::string_view MessageReader::text(std::size_t longest) {
    const std::uint32_t length = number();
    if (length > longest)
        broken_ = true;
    return bytes(length);
}

// Once a read fails, every later one gives nothing, so callers can read on and check once at the
// end. The view points into the message and is valid only as long as that is.
std::string_view MessageReader::bytes(std::size_t length) {
    if (broken_ || length > rest_.size()) {
        broken_ = true;
        return {};
    }
    const std::string_view read = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return read;
}

void MessageBuffer::add(std::string_view bytes) {
    // A large message under way is completed first, and the rest belongs to what follows it. If it
    // lacks 1,000 bytes and 4,000 come, 3,000 go to the buffer.
    if (large_ && large_->body.size() < largeLength_) {
        const std::size_t part = std::min(bytes.size(), largeLength_ - large_->body.size());
        large_->body.append(bytes.substr(0, part));
        bytes.remove_prefix(part);
    }
    bytes_.append(bytes);
}

std::optional<MessageBuffer::Message> MessageBuffer::take() {
    if (large_) {
        if (large_->body.size() < largeLength_)
            return std::nullopt;
        return std::exchange(large_, std::nullopt);
    }
    const std::string_view waiting = std::string_view(bytes_).substr(taken_);
    if (broken_ || waiting.size() < HEAD_BYTES)
        return std::nullopt;
    const std::uint32_t length = numberAt(waiting.substr(4));
    // Checked before any memory is set aside for the body. Once broken, the buffer gives no more
    // messages, as the start of the next one is not known.
    if (length > longest_) {
        broken_ = true;
        return std::nullopt;
    }
    const auto kind = static_cast<PageMessage>(numberAt(waiting));
    if (length > LARGE_BYTES) {
        // Its memory is kept once, at its full length, so that what comes in is never copied again.
        const std::string_view arrived = waiting.substr(HEAD_BYTES, length);
        large_ = Message{kind, {}};
        largeLength_ = length;
        large_->body.reserve(length);
        large_->body.append(arrived);
        // `arrived` is a view into this buffer, so it is copied out before the erase.
        bytes_.erase(0, taken_ + HEAD_BYTES + arrived.size());
        taken_ = 0;
        // Hands the message over at once if it had arrived whole, and otherwise gives nothing
        // until add has filled it.
        return take();
    }
    if (waiting.size() - HEAD_BYTES < length)
        return std::nullopt;
    Message message{kind, std::string(waiting.substr(HEAD_BYTES, length))};
    taken_ += HEAD_BYTES + length;
    // What was taken goes once it is most of the buffer, so that a long run of messages copies little.
    if (taken_ * 2 >= bytes_.size()) {
        bytes_.erase(0, taken_);
        taken_ = 0;
    }
    return message;
}

std::optional<std::string> readReason(std::string_view body) {
    MessageReader in(body);
    const std::string_view reason = in.text(MAX_REASON_BYTES);
    // Only printable ASCII is let through, so a reason holds no line breaks or control characters.
    const bool readable = std::ranges::all_of(reason, [](char c) { return c >= ' ' && c <= '~'; });
    if (!in.whole() || !readable || reason.empty())
        return std::nullopt;
    return std::string(reason);
}

std::optional<std::vector<std::string_view>> readWanted(std::string_view body, std::size_t most) {
    MessageReader in(body);
    const std::uint32_t count = in.number();
    std::vector<std::string_view> addresses;
    // Bounded by `most`, so a huge count cannot make this loop long; such a count is refused
    // below. The addresses are views into `body`, which must outlive them.
    for (std::uint32_t i = 0; i < std::min<std::size_t>(count, most); ++i)
        addresses.push_back(in.text(body.size()));
    if (count > most || !in.whole())
        return std::nullopt;
    return addresses;
}

} // namespace platform::desktop
