/*
 * Puts together the ad server's addresses from the settings and what is known of the device. The
 * button's address is returned directly. Those of the delivery pages go through request(), which
 * first obtains the device's properties and then dispatches the finished address to the node that
 * asked. Building such an address also has a side effect: it logs the connection and may send a
 * probe.
 */
#include "sdk/util/URLBuilder.h"

#include "core/util/Util.h"
#include "display/Runtime.h"
#include "platform/Address.h"
#include "sdk/SDK.h"
#include "sdk/SDKEvent.h"
#include "sdk/util/Connection.h"

#include <fmt/core.h>

namespace harvelle {
namespace {

using platform::DeviceProperties;

std::string adServerURL(std::initializer_list<platform::QueryField> query) {
    const platform::AdServerSettings& server = Util::device().settings.adServer;
    return fmt::format("http://{}:{}/openx/www/delivery/afr.php?{}", server.host, server.port,
                       platform::formQuery(query));
}

/// "iPhone OS 7.0.4 iPhone6,1" gives "7.0.4".
std::string iosVersion(const std::string& description) {
    // In the example the marker is at 7, so the rest starts at 10 and is cut before " iPhone6,1".
    // Without the marker the version is empty, and without " i" the whole rest is taken.
    const std::size_t start = description.find("OS ");
    if (start == std::string::npos)
        return {};
    const std::string rest = description.substr(start + 3);
    return rest.substr(0, rest.find(" i"));
}

/// "de-DE" gives "DE", and "en" gives "en".
std::string country(const std::string& localeName) {
    const std::size_t dash = localeName.find('-');
    return dash == std::string::npos ? localeName : localeName.substr(dash + 1);
}

std::string buildURL(const DeviceProperties& properties, const char* source) {
    GA::trackInternetConnection();
    const platform::Device& device = Util::device();
    // Both are whole numbers, so the ratio below converts one of them before dividing: 640 by 1136
    // gives 1.775, not 1.
    const int width = device.info.screenWidth;
    const int height = device.info.screenHeight;
    // The server is told of mobile or wifi only. An unknown connection, which is what iOS reports,
    // goes out as wifi, number 4.
    const Connection connection =
        activeConnection() == Connection::mobile ? Connection::mobile : Connection::wifi;
    // The running time in milliseconds makes addresses built at different moments differ.
    const std::chrono::milliseconds running = display::Runtime::getInstance().uptime();
    return adServerURL({{"bgcolor", "ffffff"},
                        {"zoneid", device.settings.adServer.pageZone},
                        {"gamename", SDK::getGameID()},
                        {"viewport_width", std::to_string(width)},
                        {"viewport_height", std::to_string(height)},
                        {"pixelratio", fmt::format("{}", static_cast<double>(height) / width)},
                        {"conn_type", std::to_string(static_cast<int>(connection))},
                        {"manufacturer", properties.manufacturer},
                        {"language", device.info.language},
                        {"country", country(device.facts.localeName())},
                        {"os", properties.osName},
                        {"osv", properties.osVersion},
                        {"cb", std::to_string(running.count())},
                        {"charset", "UTF-8"},
                        {"source", source}});
}

void request(Node& requester, const char* source) {
    // The requester is held weakly, as it may be gone before a worker has finished; then no
    // address is built and no probe is sent. A node that no shared_ptr owns yet, as in its own
    // constructor, would get no event, so ask once it is staged. The source is kept as a bare
    // pointer and must outlive the job, which the literals passed below do.
    const auto answer = [requester = requester.weak_from_this(), source](const DeviceProperties& properties) {
        if (const auto node = requester.lock())
            node->dispatch(SDKEvent::ADDRESS_READY, buildURL(properties, source));
    };
    const platform::DeviceFacts& facts = Util::device().facts;
    if (Constants::IOS)
        return answer({"Apple", "iOS", iosVersion(facts.osDescription())});
    // The job only reads the properties. It returns the answer bound to them, still to be called,
    // instead of dispatching to the node itself. The facts are held by reference and must outlast
    // the job.
    Util::device().workers.run([&facts, answer] { return std::bind_front(answer, facts.readProperties()); });
}

} // namespace

void URLBuilder::getPreRollURL(Node& requester) {
    request(requester, "pre");
}

void URLBuilder::getInGameURL(Node& requester) {
    request(requester, "ingame");
}

// Needs nothing that has to be read from the device first, so it can answer at once.
std::string URLBuilder::getMoreGamesButtonURL(const std::string& gameid) {
    return adServerURL({{"zoneid", Util::device().settings.adServer.buttonZone}, {"gamename", gameid}});
}

} // namespace harvelle
