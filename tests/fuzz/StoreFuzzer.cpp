// A store's file may be damaged, edited by hand or left by another version of the game. An input is the
// store's rows, one "key<TAB>value" a line, which are written to a real file and read back as at a start;
// then the game reads its progress from them and saves some more.
#include "FuzzDevice.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"
#include "platform/desktop/Database.h"
#include "platform/desktop/SqliteStores.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace harvelle;

/// The stores of the input at hand.
struct CurrentStores : platform::Stores {
    platform::Store& open(const std::string& name) override { return stores->open(name); }

    platform::Stores* stores = nullptr;
};

/// In memory where it can be, since every save waits for the disk.
fs::path makeFolder() {
    std::error_code error;
    const fs::path parent =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (parent / "store-fuzzer-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

void writeRows(const fs::path& file, std::string_view rows) {
    platform::desktop::Database database(file, platform::desktop::Database::Access::write);
    database.execute("CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    while (!rows.empty()) {
        const std::string_view line = rows.substr(0, rows.find('\n'));
        rows.remove_prefix(std::min(line.size() + 1, rows.size()));
        const std::size_t tab = std::min(line.find('\t'), line.size());
        database.execute(
            "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)",
            {std::string(line.substr(0, tab)), std::string(line.substr(std::min(tab + 1, line.size())))});
    }
}

void play() {
    SharedUtil::initSaveStates();
    Util::getLanguage();
    SharedUtil::getSoundPreferences();
    SharedUtil::getMusicPreferences();
    SharedUtil::getTestGroup();
    SharedUtil::getStarsAchieved();
    SharedUtil::getLevelStars(3);
    SharedUtil::loadLevelsDone();
    SharedUtil::openBossSeals();
    SharedUtil::isBonusLevelalreadyDone(2);
    SharedUtil::isShopAnouncmentAlreadyDone();
    SharedUtil::isDailyGameTime();
    SharedUtil::loadWheelPrizeDue();
    SharedUtil::loadApplesDue();
    SharedUtil::loadApples();
    SharedUtil::loadGold();
    SharedUtil::loadLives();
    SharedUtil::loadLifesMax();
    SharedUtil::loadTimeStamp();
    for (int type = BOOSTER_SICKLE; type <= BOOSTER_CONTINUE; ++type)
        SharedUtil::fetchBooster(BoosterType(type)).inventory();
    for (int type = BOOSTER_PREGAME_MORE_MOVES_TIME; type <= BOOSTER_PREGAME_LAZY_LICOURICE; ++type)
        SharedUtil::getBoosterPregameCount(PreGameBoosterType(type));

    SharedUtil::transaction([] {
        SharedUtil::setAchievedStar(3, 2);
        SharedUtil::setLevelScore(3, 1200);
        SharedUtil::saveLevelsDone(4);
    });
    SharedUtil::incrementBooster(BOOSTER_TORNADO, 1);
    SharedUtil::incrementBoosterPreGame(BOOSTER_PREGAME_COLOR_BOMB);
    SharedUtil::addLifesMaxPlusX(1);
    SharedUtil::saveApples(SharedUtil::loadApples() + 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = makeFolder();
    static CurrentStores current;
    static fuzz::FuzzDevice device(current);

    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        fs::remove_all(entry);
    writeRows(folder / (std::string(SharedUtil::SO_NAME) + ".db"),
              {reinterpret_cast<const char*>(data), size});
    platform::desktop::SqliteStores stores(folder, [](const std::string&) {});
    current.stores = &stores;
    play();
    current.stores = nullptr;
    return 0;
}
