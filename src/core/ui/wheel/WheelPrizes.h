#pragma once

#include "core/ui/shop/ArticleFactory.h"

#include <array>
#include <string_view>

/// The rules of the prize wheel. A spin is paid for when it starts and pays out when it stops. In between,
/// its prize is kept in the store, so that a spin cut short by the end of the application is neither lost nor
/// repeated.
namespace harvelle::WheelPrizes {

struct Prize {
    std::string_view picture;
    int amount;
    std::string_view article; ///< empty for apples
};

/// Clockwise round the wheel.
inline constexpr std::array<Prize, 8> SEGMENTS{{
    {"booster_big_01", 1, ArticleFactory::SINGLE_SICKLE},
    {"booster_big_04", 1, ArticleFactory::SINGLE_WATERING_CAN},
    {"booster_big_02", 1, ArticleFactory::SINGLE_TRACTOR},
    {"appleIcon", 2500, {}},
    {"booster_big_05", 1, ArticleFactory::SINGLE_PRESENT},
    {"booster_big_03", 1, ArticleFactory::SINGLE_TORNADO},
    {"heart_big", 1, ArticleFactory::LIFE_1},
    {"appleIcon", 2000, {}},
}};

/// Apples for every spin but the day's first.
inline constexpr int PRICE = 1600;

/// The segment under the pointer when the wheel has this rotation.
int segmentAt(double rotation);

/// Uses up the day's free spin, or else takes the price, for a spin that will stop on `segment`.
/// False, with nothing changed, when the player has neither.
bool payForSpin(int segment);
/// Grants the prize of the spin that was paid for last, unless it has been granted.
void collect();

} // namespace harvelle::WheelPrizes
