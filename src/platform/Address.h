#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

struct QueryField {
    std::string_view key;
    std::string value;
};

/// "key=value&key=value" in the order given. The values are percent-encoded, so none can change the address.
std::string formQuery(std::initializer_list<QueryField> fields);

/// Whether an address is one of http or https.
bool isWebAddress(std::string_view address);

} // namespace platform
