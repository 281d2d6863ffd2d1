#pragma once

#include "Files.h"

#include <pugixml.hpp>

namespace bake {

/// Throws a SourceError, with the line, if the file is not well formed.
pugi::xml_document loadXml(const fs::path& file);

std::string toText(const pugi::xml_document& document, unsigned format = pugi::format_indent);

/// The attribute, which is added if the element lacks it.
pugi::xml_attribute ensureAttribute(pugi::xml_node element, const char* name);

/// The attribute; throws if the element lacks it.
pugi::xml_attribute required(pugi::xml_node element, const char* name);

} // namespace bake
