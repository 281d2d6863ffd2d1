#pragma once

#include "core/entities/Booster.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace harvelle {

/// The one way into the store that holds all progress and preferences. A write is on the device when it
/// returns. A value that is absent or of the wrong type reads as 0, false or empty.
class SharedUtil {
public:
    static constexpr const char* SO_NAME = "BL_harvelle";

    /// Gives a new store its defaults.
    static void initSaveStates();

    /// A crash keeps either all that `writes` stores or none of it.
    static void transaction(const std::function<void()>& writes);

    static bool getSoundPreferences();
    static void setSound(bool on);
    static bool getMusicPreferences();
    static void setMusic(bool on);
    static std::string loadLanguage();
    static void saveLanguage(const std::string& code);
    static int getTestGroup();
    static bool adsEnabled();

    /// The stars by level number.
    static std::vector<int> getLevels();
    static void saveLevels(const std::vector<int>& stars);
    static int getLevelStars(int level);
    static int getStarsAchieved();
    static int loadLevelsDone();

    /// These three keep the best of all tries. A new highest level is told to the listener before it is
    /// stored.
    static void setAchievedStar(int level, int stars);
    static void setLevelScore(int level, int score);
    static void saveLevelsDone(int levelId);
    /// The one listener that hears of a new highest level, such as the map that glides to it; empty for none.
    static void onNewLevelDone(std::function<void(int)> listener);

    /// The level of the seal opened last; every seal up to it is open.
    static int openBossSeals();
    static void openNewBossSeal(int level);
    static bool isBonusLevelalreadyDone(int id);
    static void BonusLevelDone(int id);
    static bool isShopAnouncmentAlreadyDone();
    static void shopAnouncmentDone();

    /// Whether today's free spin of the wheel is still to be had.
    static bool isDailyGameTime();
    static void freeDailyGameDone();

    /// The wheel's segment whose prize has been paid for but not yet granted.
    static std::optional<int> loadWheelPrizeDue();
    static void saveWheelPrizeDue(std::optional<int> segment);

    /// Apples that have been won but have not reached the wallet yet.
    static int loadApplesDue();
    static void saveApplesDue(int apples);

    /// Only the HUD changes the apples and the lives.
    static int loadApples();
    static void saveApples(int apples);
    static int loadGold();
    static void saveGold(int gold);
    static int loadLives();
    static void saveLives(int lives);
    static int loadLifesMax();
    static void addLifesMaxPlusX(int x);

    /// When the application last went to the background, since the epoch.
    static std::chrono::duration<double, std::milli> loadTimeStamp();
    static void saveTimeStamp();

    static Booster fetchBooster(BoosterType type) { return Booster(type); }
    static void incrementBooster(BoosterType type, int amount);
    static int getBoosterPregameCount(PreGameBoosterType type);
    static void incrementBoosterPreGame(PreGameBoosterType type, int count = 1);
    static void decrementBoosterPreGame(PreGameBoosterType type, int count = 1);

private:
    friend class Booster;
    static int loadBooster(BoosterType type);
    static void saveBooster(BoosterType type, int stock);
};

} // namespace harvelle
