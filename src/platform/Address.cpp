/*
 * Builds query strings and tells web addresses by their scheme.
 */
#include "platform/Address.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view UNRESERVED =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        // Encoding goes byte by byte, so a space becomes %20 and a two-byte UTF-8 character two
        // escapes. The cast keeps bytes above 127 from being formatted as negative numbers.
        if (UNRESERVED.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

// Only the address is lowercased, so the scheme must be given in lower case. An address shorter
// than the scheme never matches.
bool hasScheme(std::string_view address, std::string_view scheme) {
    return std::ranges::equal(address.substr(0, scheme.size()), scheme, {},
                              [](unsigned char c) { return std::tolower(c); });
}

} // namespace

std::string formQuery(std::initializer_list<QueryField> fields) {
    std::string query;
    for (const auto& [key, value] : fields)
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", key, percentEncoded(value));
    return query;
}

bool isWebAddress(std::string_view address) {
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

} // namespace platform
