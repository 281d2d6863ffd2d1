#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace display {

/// Parses a text into `document` and gives its root. Throws std::runtime_error unless it is `rootName`.
inline pugi::xml_node parseXml(pugi::xml_document& document, std::string_view text, const char* rootName) {
    if (const auto result = document.load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(result.description());
    const pugi::xml_node root = document.child(rootName);
    if (!root)
        throw std::runtime_error(std::string("no <") + rootName + "> element");
    return root;
}

} // namespace display
