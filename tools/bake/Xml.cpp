/*
 * Wraps pugixml so that a missing attribute or a malformed file becomes an exception or is made
 * good. pugixml itself returns an empty attribute that tests as false, which ensureAttribute and
 * required both build on.
 */
#include "Xml.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace bake {

pugi::xml_document loadXml(const fs::path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    // The text is copied by load_buffer, so the document may outlive it.
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw SourceError(file, fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

std::string toText(const pugi::xml_document& document, unsigned format) {
    std::ostringstream text;
    document.save(text, "  ", format);
    return std::move(text).str();
}

pugi::xml_attribute ensureAttribute(pugi::xml_node element, const char* name) {
    const auto attribute = element.attribute(name);
    return attribute ? attribute : element.append_attribute(name);
}

pugi::xml_attribute required(pugi::xml_node element, const char* name) {
    const auto attribute = element.attribute(name);
    if (!attribute)
        throw std::runtime_error(fmt::format("<{}> lacks the attribute {}", element.name(), name));
    return attribute;
}

} // namespace bake
