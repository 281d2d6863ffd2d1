/*
 * Keeps the game's progress, stocks and preferences as JSON values under fixed keys in one store,
 * which is asked for by name on each access. Reads mostly pass through small helpers that check
 * the type and turn what does not fit into a default, so callers need no checks of their own.
 * Tables such as the stars or the boosters are copied out, changed and stored back whole.
 * initSaveStates fills a new store once, guarded by a flag in that same store.
 */
#include "core/util/SharedUtil.h"

#include "core/util/Log.h"
#include "core/util/Util.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace harvelle {
namespace {

using nlohmann::json;

constexpr std::string_view TAG = "SharedUtil";

// Players' stores hold these spellings, so they stay as they are.
constexpr const char* FIRST_START = "firststart";
constexpr const char* TEST_GROUP = "TEST_GROUP";
constexpr const char* LEVELS_PREF = "levelsStars";
constexpr const char* LEVELS_COMPLETED = "levelsCompleted";
constexpr const char* LEVEL_SCORES = "levelscorse";
constexpr const char* APPLES = "savedApples";
constexpr const char* APPLES_DUE = "applesDue";
constexpr const char* GOLD = "savedGold";
constexpr const char* LIVES = "savedLives";
constexpr const char* LIVESMAX = "savedLivesMax";
constexpr const char* EXIT_TIME_STAMP = "timestamp";
constexpr const char* BOOSTERS = "boosterPlusOne";
constexpr const char* BOOSTERS_PREGAME = "boosterPregame";
constexpr const char* DAILYGAMETIME = "dialyGameTime";
constexpr const char* WHEEL_PRIZE_DUE = "wheelPrizeDue";
constexpr const char* SOUND_PREF = "soundOnOff";
constexpr const char* MUSIC_PREF = "musicOnOff";
constexpr const char* LANGUAGE = "lang";
constexpr const char* BONUS_LEVEL_DONE = "bonusLevelDone";
constexpr const char* SHOP_ANNOUNCEMENT_DONE = "shopAnouncmentAlreadyDone";
constexpr const char* OPEN_BOSS_SEALS = "chineseOpenBossSeals";

constexpr int TEST_GROUPS = 4;
// Also the maximum that loadLifesMax falls back to when the stored one is not above 0.
constexpr int START_LIVES = 5;
constexpr int LIVES_WITHOUT_LIFE_SYSTEM = 9999;
constexpr int MAXIMUM_WITHOUT_LIFE_SYSTEM = 99999;

/// A locked booster is stored as -1 read as an unsigned number.
constexpr std::uint32_t STORED_LOCKED = 4294967295;

/// The stock of every pre-game booster in a store that has no table of them.
constexpr int STOCK_WITHOUT_TABLE = 99;

// A static inside a function is built on first use, so the listener can be set or asked for
// whatever the order in which globals start.
std::function<void(int)>& newLevelDoneListener() {
    static std::function<void(int)> listener;
    return listener;
}

platform::Store& store() {
    return Util::device().stores.open(SharedUtil::SO_NAME);
}

// Gives 0 for whatever is not a whole number in the int range. The range is checked on the double,
// because casting one that does not fit is undefined: 3.0 gives 3, while 2.5 and 3000000000 give
// 0.
int toInt(const json& value) {
    if (!value.is_number())
        return 0;
    const auto number = value.get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits && number == std::trunc(number) ? static_cast<int>(number) : 0;
}

int readInt(const std::string& key) {
    return toInt(store().get(key));
}

// Stricter than readPreference: a stored true counts, but a stored 1 reads as false, since JSON
// values of these two types are never equal.
bool readBool(const std::string& key) {
    return store().get(key) == true;
}

/// A preference of another type than boolean is on unless it is 0 or empty.
bool readPreference(const std::string& key) {
    const json& value = store().get(key);
    // A missing preference is null and so reads as off; a new store has sound and music because
    // initSaveStates switches both on.
    return !value.is_null() && value != false && value != 0 && value != "";
}

// Returns a copy, so callers may extend or change the array freely; the store sees nothing of it
// until they set it.
json readArray(const std::string& key) {
    const json& value = store().get(key);
    return value.is_array() ? value : json::array();
}

// Stores the value if it beats the entry at the index. Indexing past the end fills the array with
// nulls: for [3, 1] and index 4 it grows to five entries. A null counts as no result yet, so even
// a first result of 0 is stored. The index must not be negative, as it is used as an unsigned
// size.
void keepBest(const std::string& key, int index, int value) {
    json entries = readArray(key);
    if (json& entry = entries[index]; entry.is_null() || toInt(entry) < value) {
        entry = value;
        store().set(key, std::move(entries));
    }
}

int today() {
    return Util::device().clock.localTime().day;
}

} // namespace

void SharedUtil::initSaveStates() {
    if (readInt(FIRST_START) != 0)
        return;
    Constants::isFirstStart = true;
    const int group = Util::random().below(TEST_GROUPS);
    Log::d(TAG, "GROUP: {}", group);
    // The flag goes in together with the defaults. If the run ends before that, the flag still
    // reads as 0 and the next start sets everything up again.
    transaction([group] {
        store().set(TEST_GROUP, group);
        store().set(FIRST_START, 1);
        // Both booster tables are indexed by the booster's type. The first entry starts locked and
        // the others with no stock; LOCKED as written here is read back by loadBooster just like
        // the unsigned form that saveBooster writes.
        store().set(BOOSTERS, {Booster::LOCKED, 0, 0, 0, 0, 0, 0});
        store().set(BOOSTERS_PREGAME, {0, 0, 0, 0});
        setMusic(true);
        setSound(true);
        store().set(LIVESMAX, START_LIVES);
        // This is 5 with the life system. Without it 99999 is stored, but loadLives then answers
        // 9999 without reading the store.
        saveLives(loadLifesMax());
    });
}

void SharedUtil::transaction(const std::function<void()>& writes) {
    store().transaction(writes);
}

bool SharedUtil::getSoundPreferences() {
    return readPreference(SOUND_PREF);
}

void SharedUtil::setSound(bool on) {
    store().set(SOUND_PREF, on);
}

bool SharedUtil::getMusicPreferences() {
    const bool on = readPreference(MUSIC_PREF);
    Log::d(TAG, "Music is {}", on ? "ON" : "OFF");
    return on;
}

void SharedUtil::setMusic(bool on) {
    Log::d(TAG, "Set music {}", on ? "ON" : "OFF");
    store().set(MUSIC_PREF, on);
}

std::string SharedUtil::loadLanguage() {
    const json& code = store().get(LANGUAGE);
    return code.is_string() ? code.get<std::string>() : "";
}

void SharedUtil::saveLanguage(const std::string& code) {
    store().set(LANGUAGE, code);
}

int SharedUtil::getTestGroup() {
    const int group = readInt(TEST_GROUP);
    Log::d(TAG, "TestGroup: {}", group);
    // A stored number outside 0 to 3 counts as group 0, the same as a missing one.
    return group >= 0 && group < TEST_GROUPS ? group : 0;
}

bool SharedUtil::adsEnabled() {
    return Constants::ADS_ENABLED;
}

std::vector<int> SharedUtil::getLevels() {
    std::vector<int> stars;
    // Levels that keepBest skipped over are null in the array and become 0 stars here, so
    // positions still match level numbers.
    for (const json& entry : readArray(LEVELS_PREF))
        stars.push_back(toInt(entry));
    return stars;
}

void SharedUtil::saveLevels(const std::vector<int>& stars) {
    store().set(LEVELS_PREF, stars);
}

int SharedUtil::getLevelStars(int level) {
    // The array is a copy, so asking for a level past its end adds nulls to that copy alone and
    // gives 0.
    return toInt(readArray(LEVELS_PREF)[level]);
}

int SharedUtil::getStarsAchieved() {
    int total = 0;
    for (const int stars : getLevels())
        total = Util::saturatedSum(total, stars);
    return total;
}

int SharedUtil::loadLevelsDone() {
    return std::clamp(readInt(LEVELS_COMPLETED), 0, Constants::MAX_LEVEL_ID);
}

void SharedUtil::setAchievedStar(int level, int stars) {
    Log::d(TAG, "Save Level {} with {} stars", level, stars);
    keepBest(LEVELS_PREF, level, stars);
}

void SharedUtil::setLevelScore(int level, int score) {
    Log::d(TAG, "Save Level {} with {} Score", level, score);
    keepBest(LEVEL_SCORES, level, score);
}

void SharedUtil::saveLevelsDone(int levelId) {
    const int done = loadLevelsDone();
    Log::d(TAG, "saveLevelsDone: {} {}", done, levelId);
    // Playing an old level again ends here, without a call to the listener and without a write.
    if (levelId <= done)
        return;
    // While the listener runs, loadLevelsDone still gives the earlier level, so it can tell where
    // the player comes from.
    if (newLevelDoneListener())
        newLevelDoneListener()(levelId);
    store().set(LEVELS_COMPLETED, levelId);
}

// The listener stays until the next call replaces it. One that refers to an object has to be
// replaced, for instance by an empty function, before that object goes.
void SharedUtil::onNewLevelDone(std::function<void(int)> listener) {
    newLevelDoneListener() = std::move(listener);
}

int SharedUtil::openBossSeals() {
    return readInt(OPEN_BOSS_SEALS);
}

void SharedUtil::openNewBossSeal(int level) {
    store().set(OPEN_BOSS_SEALS, level);
}

bool SharedUtil::isBonusLevelalreadyDone(int id) {
    // Each bonus level has a key of its own: id 3 is kept under "bonusLevelDone3".
    return readBool(BONUS_LEVEL_DONE + std::to_string(id));
}

void SharedUtil::BonusLevelDone(int id) {
    store().set(BONUS_LEVEL_DONE + std::to_string(id), true);
}

bool SharedUtil::isShopAnouncmentAlreadyDone() {
    return readBool(SHOP_ANNOUNCEMENT_DONE);
}

void SharedUtil::shopAnouncmentDone() {
    store().set(SHOP_ANNOUNCEMENT_DONE, true);
}

bool SharedUtil::isDailyGameTime() {
    // A store without a saved day reads as 0, which is no day of a month, so the first spin is
    // free.
    return Constants::DAILY_BONUS && readInt(DAILYGAMETIME) != today();
}

void SharedUtil::freeDailyGameDone() {
    Log::d(TAG, "today save: {}", today());
    store().set(DAILYGAMETIME, today());
}

std::optional<int> SharedUtil::loadWheelPrizeDue() {
    const json& segment = store().get(WHEEL_PRIZE_DUE);
    // Segment 0 is a prize like the others, so the type of the value decides whether one is due,
    // not the number.
    return segment.is_number() ? std::optional(toInt(segment)) : std::nullopt;
}

void SharedUtil::saveWheelPrizeDue(std::optional<int> segment) {
    store().set(WHEEL_PRIZE_DUE, segment ? json(*segment) : json());
}

int SharedUtil::loadApplesDue() {
    return readInt(APPLES_DUE);
}

void SharedUtil::saveApplesDue(int apples) {
    // With nothing due a null takes the place of the number, and loadApplesDue reads it as 0.
    store().set(APPLES_DUE, apples != 0 ? json(apples) : json());
}

int SharedUtil::loadApples() {
    return readInt(APPLES);
}

void SharedUtil::saveApples(int apples) {
    Log::d(TAG, "Save {} Apples ", apples);
    store().set(APPLES, apples);
}

int SharedUtil::loadGold() {
    return readInt(GOLD);
}

void SharedUtil::saveGold(int gold) {
    Log::d(TAG, "Save {} Gold ", gold);
    store().set(GOLD, gold);
}

int SharedUtil::loadLives() {
    return Constants::LIFE_SYSTEM ? readInt(LIVES) : LIVES_WITHOUT_LIFE_SYSTEM;
}

void SharedUtil::saveLives(int lives) {
    Log::d(TAG, "Save {} Lives ", lives);
    store().set(LIVES, lives);
}

int SharedUtil::loadLifesMax() {
    if (!Constants::LIFE_SYSTEM)
        return MAXIMUM_WITHOUT_LIFE_SYSTEM;
    // A store that has lost its maximum would otherwise never give a life again.
    const int maximum = readInt(LIVESMAX);
    return maximum > 0 ? maximum : START_LIVES;
}

void SharedUtil::addLifesMaxPlusX(int x) {
    // Builds on loadLifesMax rather than on the raw value: with the life system on, a store
    // without a maximum goes from 5 to 5 + x, not from 0 to x.
    store().set(LIVESMAX, Util::saturatedSum(loadLifesMax(), x));
}

std::chrono::duration<double, std::milli> SharedUtil::loadTimeStamp() {
    const json& stamp = store().get(EXIT_TIME_STAMP);
    // Not read through toInt, because milliseconds since the epoch lie far beyond the int range
    // and would come out as 0.
    return std::chrono::duration<double, std::milli>(stamp.is_number() ? stamp.get<double>() : 0);
}

void SharedUtil::saveTimeStamp() {
    store().set(EXIT_TIME_STAMP, Util::device().clock.sinceEpoch().count());
}

int SharedUtil::loadBooster(BoosterType type) {
    const json entry = readArray(BOOSTERS)[type];
    // The locked mark has to be compared before the conversion: toInt would turn 4294967295 into
    // 0, an unlocked booster with an empty stock. Other negative numbers are raised to LOCKED.
    return entry == STORED_LOCKED ? Booster::LOCKED : std::max(toInt(entry), Booster::LOCKED);
}

void SharedUtil::saveBooster(BoosterType type, int stock) {
    json table = readArray(BOOSTERS);
    // Rewrites each entry from sickle to continue, not just the changed one, so a table that was
    // short or held wrong types is whole afterwards. The cast gives the stored form, in which -1
    // becomes 4294967295. loadBooster still reads the old table, as the new one is set after the
    // loop.
    for (int code = BOOSTER_SICKLE; code <= BOOSTER_CONTINUE; ++code)
        table[code] = static_cast<std::uint32_t>(code == type ? stock : loadBooster(BoosterType(code)));
    store().set(BOOSTERS, std::move(table));
}

void SharedUtil::incrementBooster(BoosterType type, int amount) {
    Booster booster = fetchBooster(type);
    booster.setInventory(Util::saturatedSum(booster.inventory(), amount));
}

int SharedUtil::getBoosterPregameCount(PreGameBoosterType type) {
    json table = store().get(BOOSTERS_PREGAME);
    return table.is_array() ? toInt(table[type]) : STOCK_WITHOUT_TABLE;
}

void SharedUtil::incrementBoosterPreGame(PreGameBoosterType type, int count) {
    json table = store().get(BOOSTERS_PREGAME);
    // Without a table getBoosterPregameCount reports 99 for each booster. Nothing is written in
    // that case, so the stock stays at 99 however many are used.
    if (!table.is_array())
        return;
    table[type] = Util::saturatedSum(toInt(table[type]), count);
    store().set(BOOSTERS_PREGAME, std::move(table));
}

void SharedUtil::decrementBoosterPreGame(PreGameBoosterType type, int count) {
    incrementBoosterPreGame(type, -count);
}

} // namespace harvelle
