/*
 * Checks that numbers and nested accounts from JSON land in the right network settings, and that a
 * bad time-out is refused with an exception.
 */
#include "platform/desktop/SettingsFile.h"

#include <gtest/gtest.h>

namespace platform::desktop {
namespace {

TEST(NetworkSettingsTest, NumbersAndNestedAccountsAreRead) {
    SettingsFile file;
    EXPECT_EQ(file.settings.adServer.port, 82);
    file.apply(R"({"adServer": {"port": 8080}, "videoAds": {"seconds": 9, "ios": {"levelZone2": "z"}}})");
    EXPECT_EQ(file.settings.adServer.port, 8080);
    EXPECT_EQ(file.settings.videoAds.seconds, 9);
    // The digit in the key levelZone2 is the index in the array, filled for ios alone.
    EXPECT_EQ(file.settings.videoAds.ios.levelZones[2], "z");
    EXPECT_EQ(file.settings.videoAds.other.levelZones[2], "");

    // A time-out of 0 would mean none at all.
    for (const std::string number : {"0", "65536", "1.5", "\"8\""})
        EXPECT_THROW(file.apply("{\"requestTimeout\": " + number + "}"), std::runtime_error) << number;
}

} // namespace
} // namespace platform::desktop
