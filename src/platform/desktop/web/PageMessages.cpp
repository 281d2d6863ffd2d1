#include "platform/desktop/web/PageMessages.h"

#include <algorithm>
#include <cstring>

namespace platform::desktop {
namespace {

constexpr std::size_t HEAD_BYTES = 8;

/// Messages longer than this are moved out of the buffer; shorter ones are copied, which spares the buffer
/// from moving what follows them.
constexpr std::size_t MOVED_BYTES = 64 << 10;

constexpr std::size_t MAX_REASON_BYTES = 500;

void append(std::string& out, std::uint32_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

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

std::string MessageWriter::framed(PageMessage kind) const {
    std::string all;
    all.reserve(HEAD_BYTES + body_.size());
    append(all, static_cast<std::uint32_t>(kind));
    append(all, static_cast<std::uint32_t>(body_.size()));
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

std::string_view MessageReader::bytes(std::size_t length) {
    if (broken_ || length > rest_.size()) {
        broken_ = true;
        return {};
    }
    const std::string_view read = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return read;
}

std::optional<MessageBuffer::Message> MessageBuffer::take() {
    const std::string_view waiting = std::string_view(bytes_).substr(taken_);
    if (broken_ || waiting.size() < HEAD_BYTES)
        return std::nullopt;
    const std::uint32_t length = numberAt(waiting.substr(4));
    if (length > longest_) {
        broken_ = true;
        return std::nullopt;
    }
    if (waiting.size() - HEAD_BYTES < length)
        return std::nullopt;
    const auto kind = static_cast<PageMessage>(numberAt(waiting));
    if (length > MOVED_BYTES) {
        // A large message keeps the buffer's memory rather than being copied out of it.
        bytes_.erase(0, taken_ + HEAD_BYTES);
        taken_ = 0;
        Message message{kind, std::move(bytes_)};
        bytes_ = message.body.substr(length);
        message.body.resize(length);
        return message;
    }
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
    const bool readable = std::ranges::all_of(reason, [](char c) { return c >= ' ' && c <= '~'; });
    if (!in.whole() || !readable || reason.empty())
        return std::nullopt;
    return std::string(reason);
}

std::optional<std::vector<std::string_view>> readWanted(std::string_view body, std::size_t most) {
    MessageReader in(body);
    const std::uint32_t count = in.number();
    std::vector<std::string_view> addresses;
    for (std::uint32_t i = 0; i < std::min<std::size_t>(count, most); ++i)
        addresses.push_back(in.text(body.size()));
    if (count > most || !in.whole())
        return std::nullopt;
    return addresses;
}

} // namespace platform::desktop
