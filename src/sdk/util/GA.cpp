/*
 * Reports screen views to the device's analytics and writes events of a category, an action and a
 * label to the debug log. Starting up handles the installation date behind a flag in the game's
 * store, and then reports the start. The connection check works in two steps: it logs at once what
 * the interfaces say, then requests a probe page, and a failure there logs a second event that
 * says there is no connection.
 */
#include "sdk/util/GA.h"

#include "core/util/Log.h"
#include "core/util/Util.h"
#include "sdk/SDK.h"
#include "sdk/util/Connection.h"

#include <nlohmann/json.hpp>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "GA";
constexpr const char* INSTALL_KEY = "GA_Install";

bool isSupported() {
    return Util::device().network.analytics().isSupported();
}

void sendScreenView(const std::string& path) {
    const platform::Device& device = Util::device();
    device.network.analytics().sendScreenView(device.settings.kitAnalyticsKey, path);
}

void formEvent(std::string_view category, std::string_view action, std::string_view label) {
    Log::d(TAG, "Event {} / {} / {}", category, action, label);
}

// The label is the number of the kind: wifi gives "yes" and "4", unknown gives "no" and "-1".
void formConnectionEvent(Connection connection) {
    formEvent("internet_connection", connection == Connection::unknown ? "no" : "yes",
              std::to_string(static_cast<int>(connection)));
}

/// The year and the day are local, the month is that of UTC.
std::string installationDate() {
    using namespace std::chrono;
    const platform::Clock& clock = Util::device().clock;
    const year_month_day utc{floor<days>(sys_time<milliseconds>(clock.sinceEpoch()))};
    const platform::LocalTime local = clock.localTime();
    // Only the day is padded to two digits, so the fifth of March 2024 reads "2024-3-05".
    return fmt::format("{}-{}-{:02}", local.year, static_cast<unsigned>(utc.month()), local.day);
}

} // namespace

void GA::initGoogleAnalytics() {
    if (!isSupported())
        return;
    // The store is opened under the game's ID, so the flag belongs to that game. It is set after
    // the event is formed: if forming it throws, the next start tries again.
    platform::Store& store = Util::device().stores.open(SDK::getGameID());
    if (store.get(INSTALL_KEY) != 1) {
        formEvent("user_info", "installation_date", installationDate());
        store.set(INSTALL_KEY, 1);
    }
    trackGameStarted();
}

void GA::trackGameStarted() {
    sendScreenView("/GameStarted");
}

void GA::trackCrossPromotionView() {
    sendScreenView("/CrossPromotionPage");
}

void GA::trackMoreGamesView() {
    sendScreenView("/MoreGamesScreen");
}

void GA::trackInternetConnection() {
    if (!isSupported())
        return;
    formConnectionEvent(activeConnection());

    const platform::Device& device = Util::device();
    // Without a probe page the check ends with what the interfaces say, and no GA object is
    // needed.
    if (device.settings.probePage.empty())
        return;
    // The transfer is kept in the GA object, which must be alive by now, since getInstance()
    // throws without one.
    getInstance().probes_.push_back(
        device.network.http().send({device.settings.probePage}, [](const platform::HttpResponse& response) {
            if (response.error.empty())
                Log::d(TAG, "The probe page has loaded");
            else
                formConnectionEvent(Connection::unknown);
        }));
}

} // namespace harvelle
