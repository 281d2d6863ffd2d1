#pragma once

#include <string_view>

namespace harvelle {

/// Forms one analytics event for each tracked moment of play, and hands it to the GATracker.
class VerezTracker {
public:
    static void levelSuccess(int nr, bool boosterUsed, int score);
    static void levelFailed(int nr, bool boosterUsed);
    static void moreTimeMovesOnGameOver(int nr);

    static void boosterMoreMovesTimeUsed();
    static void boosterSparklingAndDonutUsed();
    static void boosterColorbombUsed();
    static void boosterLicoriceUsed();

    static void boosterLickingMouthUsed(); ///< the sickle
    static void boosterMixerUsed();        ///< the tractor
    static void boosterTornadoUsed();
    static void boosterMilkCanUsed(); ///< the watering can
    static void boosterGiftBoxUsed();

    static void spinningWheelWithCosts();
    static void successfullBuy(std::string_view articleId);
};

} // namespace harvelle
