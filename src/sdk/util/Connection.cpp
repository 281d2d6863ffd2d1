/*
 * Tells the connection from the names of the active network interfaces, in any letter case, where
 * the first match in the list decides.
 */
#include "sdk/util/Connection.h"

#include "core/util/Util.h"

#include <algorithm>
#include <cctype>

namespace harvelle {

Connection activeConnection() {
    if (Constants::IOS)
        return Connection::unknown;
    // The name is a copy, so it can be put in lower case here. An inactive "WIFI" is passed over,
    // and an active "Mobile" after it gives mobile.
    for (auto [name, active] : Util::device().facts.networkInterfaces()) {
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (active && name.find("wifi") != std::string::npos)
            return Connection::wifi;
        if (active && name.find("mobile") != std::string::npos)
            return Connection::mobile;
    }
    return Connection::unknown;
}

} // namespace harvelle
