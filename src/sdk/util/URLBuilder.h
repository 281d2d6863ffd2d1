#pragma once

#include "core/Display.h"

namespace harvelle {

/// The addresses of the ad server's pages.
class URLBuilder {
public:
    /// The delivery page's address needs the device's properties, so it comes to the requester as
    /// SDKEvent::ADDRESS_READY: within the call on iOS, elsewhere once they have been read.
    static void getPreRollURL(Node& requester);
    static void getInGameURL(Node& requester);

    static std::string getMoreGamesButtonURL(const std::string& gameid);
};

} // namespace harvelle
