/*
 * Puts the saved game through kills, full disks, lost folders, locks and damaged files, and checks
 * that progress is kept or its loss is told. The fixture owns a temporary folder and one
 * SqliteStores, which reopen replaces as a new start of the game would. Stores keep values in
 * memory and write them to farm.db, so tests compare three things: what get returns, what unsaved
 * and the reports tell, and what a later start reads. Small guard objects cause the trouble and
 * end it when they are destroyed, so their lifetime matters in each test.
 */
#include "platform/desktop/SqliteStores.h"

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/Database.h"
#include "platform/desktop/FolderFiles.h"
#include "support/Mutation.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lasts, no file can grow.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit goes to 0. The hard limit stays, since a process without privileges
        // could not raise it again afterwards.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// While it lasts, the folder and its files can only be read. Root gives up its rights for that time.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) {
        // The modes are changed first, while the process still has the rights to do so.
        setMode(0444, 0555);
        constexpr uid_t NOBODY = 65534;
        // Root is not stopped by permission bits, so the effective user is changed. The real user
        // stays root, which is what lets the destructor change back.
        EXPECT_TRUE(getuid() != 0 || seteuid(NOBODY) == 0);
    }
    ~ReadOnly() {
        // The rights must come back before the modes, because the substitute user may not change
        // files it does not own.
        EXPECT_EQ(seteuid(getuid()), 0);
        setMode(0644, 0755);
    }

private:
    void setMode(int files, int folder) const {
        for (const auto& entry : fs::directory_iterator(folder_))
            permissions(entry.path(), static_cast<fs::perms>(files));
        permissions(folder_, static_cast<fs::perms>(folder));
    }

    fs::path folder_;
};

class SqliteStoresTest : public testing::Test {
protected:
    /// The store as the next start finds it.
    Store& reopen() {
        // emplace destroys the previous SqliteStores before it makes the new one, so the file is
        // closed in between. A store reference from an earlier call must not be used after this.
        stores.emplace(folder.path(), [this](const std::string& line) { reports.push_back(line); });
        return stores->open("farm");
    }

    template <class Work>
    pid_t inChild(Work work) {
        // An SQLite connection must not be carried across a fork, so the parent closes its own
        // first.
        stores.reset();
        const pid_t child = fork();
        if (child == 0) {
            work();
            // Skips the destructors, so stores left open by the work are never closed, just as in
            // a crash.
            _exit(0);
        }
        return child;
    }

    support::TemporaryFolder folder;
    const fs::path file = folder.path() / "farm.db";
    std::vector<std::string> reports;
    std::optional<SqliteStores> stores;
};

TEST_F(SqliteStoresTest, KeepsEveryKindOfValueUnderAnyKeyInAnyFolder) {
    // The values would show a cut to 32 signed bits, a number that lost its fraction sign, and a
    // key pasted into the SQL text.
    const json values{{"locked", {-1, 4294967295, 0}},
                      {"time", 1772712000123.0},
                      {"on", false},
                      {"'); DROP TABLE store; --", "Ёж \"1\"\n"}};
    // These characters have a meaning in a URI, so a path handed to SQLite as one without escaping
    // would open another file or mode.
    const fs::path odd = folder.path() / "100%25 ?mode=ro#";
    create_directory(odd);
    const auto report = [](const std::string& line) { ADD_FAILURE() << line; };
    for (const auto& [key, value] : values.items())
        SqliteStores(odd, report).open("farm").set(key, value);

    SqliteStores later(odd, report);
    // The texts are compared because json's own == takes 1 and 1.0 for equal.
    for (const auto& [key, value] : values.items())
        EXPECT_EQ(later.open("farm").get(key).dump(), value.dump());
    EXPECT_TRUE(later.open("other").get("on").is_null());
}

TEST_F(SqliteStoresTest, ATransactionThatThrowsLeavesNothing) {
    Store& store = reopen();
    store.set("apples", 10);
    const auto purchase = [&] {
        // The inner transaction has already ended when the outer one throws, and its change must
        // be undone all the same.
        store.transaction([&] { store.set("apples", 0); });
        throw std::runtime_error("no goods");
    };
    EXPECT_THROW(store.transaction(purchase), std::runtime_error);
    EXPECT_EQ(store.get("apples"), 10);
    // A write after the rollback shows that the undone 0 is not carried into the file by the next
    // save.
    store.set("lives", 5);
    EXPECT_EQ(reopen().get("apples"), 10);
}

TEST_F(SqliteStoresTest, FiveHundredKillsLoseNoWriteAndSplitNoTransaction) {
    struct Returned {
        std::atomic<int> moves, purchases;
    };
    // Shared anonymous memory is seen by parent and child alike and outlives the killed child. It
    // tells the parent which writes had returned.
    void* shared = mmap(nullptr, sizeof(Returned), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Returned& returned = *new (shared) Returned{};
    const auto count = [](const Store& store, const char* key) {
        return store.get(key).is_null() ? 0 : store.get(key).get<int>();
    };
    const auto playForEver = [&] {
        for (Store& store = reopen();;) {
            store.set("moves", count(store, "moves") + 1);
            // Published after set has returned, so the file must hold at least this number of
            // moves, whenever the kill comes.
            returned.moves = count(store, "moves");
            const int purchases = count(store, "goods") + 1;
            store.transaction([&] {
                // Apples are always minus the goods, and both change in one transaction. A file
                // where they do not cancel out holds half a purchase.
                store.set("apples", -purchases);
                // The changing length makes the value differ from one purchase to the next, so its
                // pages are written again.
                store.set("several pages", std::string(10'000 + purchases % 7, 'x'));
                store.transaction([&] { store.set("goods", purchases); });
            });
            returned.purchases = purchases;
        }
    };

    Random random(1);
    for (int round = 0; round < 500; ++round) {
        // Some kills fall on the making of the file and on recovery; the others wait until writes are under
        // way.
        if (round % 20 == 0) {
            stores.reset();
            remove_all(folder.path());
            create_directory(folder.path());
            // The counters start over with the file, or the checks below would ask for moves that
            // were deleted.
            returned.moves = returned.purchases = 0;
        }
        const int movesBefore = returned.moves;
        const pid_t child = inChild(playForEver);
        ASSERT_GT(child, 0);
        // Rounds divisible by 4 skip this wait. The others wait for a new move, for 100,000 naps
        // of 100 microseconds or about 10 seconds at the least before giving up.
        for (int naps = 0; round % 4 != 0 && returned.moves == movesBefore && naps < 100'000; ++naps)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(random.below(8000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        SCOPED_TRACE(round);
        // A child that crashed or exited by itself would prove nothing about kills.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ASSERT_TRUE(round % 4 == 0 || returned.moves > movesBefore);
        const Store& store = reopen();
        ASSERT_THAT(reports, IsEmpty());
        // More than the counter is allowed, since the kill may fall between the save and the
        // publishing of its number.
        ASSERT_GE(count(store, "moves"), returned.moves);
        ASSERT_GE(count(store, "goods"), returned.purchases);
        ASSERT_EQ(count(store, "apples"), -count(store, "goods"));
    }
    munmap(shared, sizeof(Returned));
}

TEST_F(SqliteStoresTest, AWriteThatFailsIsReportedAndMadeWithTheNext) {
    Store& store = reopen();
    store.set("apples", 1);
    {
        const FullDisk full;
        // The save fails but the new value stays in memory, where get finds it.
        store.set("apples", 2);
    }
    EXPECT_THAT(reports, ElementsAre(HasSubstr("cannot save to " + file.string())));
    EXPECT_EQ(store.get("apples"), 2);
    // Setting another key must bring the missed apples to the file as well.
    store.set("lives", 5);
    EXPECT_EQ(reopen().get("apples"), 2);
}

TEST_F(SqliteStoresTest, WhileWritesFailItTellsWhyAndWhereAndKeepsWhatWasSaved) {
    const fs::path gone = folder.path() / "gone";
    struct Case {
        const char* name;
        SaveTrouble why;
        // The pointer hides the kind of guard. Whatever it holds is let go when the pointer goes,
        // and that ends the trouble.
        std::function<std::shared_ptr<void>()> trouble;
    };
    const Case cases[]{
        {"full disk", SaveTrouble::diskFull, [] { return std::make_shared<FullDisk>(); }},
        {"read-only folder", SaveTrouble::readOnly,
         [&] { return std::make_shared<ReadOnly>(folder.path()); }},
        {"link to nowhere", SaveTrouble::folderMissing,
         [&] {
             rename(file, folder.path() / "saved.db");
             fs::create_symlink(gone / "farm.db", file);
             // Afterwards the link leads to the saved game.
             return std::shared_ptr<void>(nullptr, [&](void*) {
                 create_directory(gone);
                 rename(folder.path() / "saved.db", gone / "farm.db");
             });
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        remove_all(gone);
        // After the last case this may be a link; remove takes away the link itself and not what
        // it leads to.
        fs::remove(file);
        reopen().set("apples", 1);
        stores.reset();
        {
            const std::shared_ptr<void> trouble = test.trouble();
            Store& store = reopen();
            store.set("lives", 2);
            EXPECT_EQ(stores->unsaved(), (Unsaved{file.string(), test.why}));
            // Closed while the trouble still lasts, so that the next start reads what had been
            // saved before it.
            stores.reset();
        }
        Store& store = reopen();
        EXPECT_EQ(store.get("apples"), 1);
        EXPECT_FALSE(stores->unsaved());
    }
}

TEST_F(SqliteStoresTest, AFolderThatGoesAwayDuringPlayIsMadeAgainWithAllTheProgressAndTold) {
    const fs::path data = folder.path() / "harvelle";
    const fs::path moved = folder.path() / "harvelle.old";
    struct Case {
        const char* name;
        std::function<void()> trouble;
    };
    const Case cases[]{
        {"deleted", [&] { remove_all(data); }},
        {"renamed", [&] { rename(data, moved); }},
        {"only the file deleted", [&] { fs::remove(data / "farm.db"); }},
        {"replaced by another folder",
         [&] {
             rename(data, moved);
             create_directory(data);
         }},
    };
    // Everything is built up again for each case, as the trouble of the case before has moved or
    // remade the folders.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        remove_all(data);
        remove_all(moved);
        create_directory(data);
        SqliteStores(data, [](const std::string& line) { ADD_FAILURE() << line; })
            .open("farm")
            .set("apples", 1);
        {
            DataFolder held(data);
            // The last argument is called when the folder has to be made again, to take hold of
            // the new one.
            SqliteStores playing(
                data, [&](const std::string& line) { reports.push_back(line); }, {},
                [&] { return held.holdAgain(); });
            Store& store = playing.open("farm");
            store.set("lives", 2);
            test.trouble();
            // The first write after the trouble finds the file gone. It has to write apples and
            // lives too, which were saved in the lost file.
            store.set("goods", 3);
            store.set("wins", 4);
            EXPECT_EQ(playing.remadeFile(), (data / "farm.db").string());
            EXPECT_FALSE(playing.unsaved());
            // Held again, as at the start, so that a second copy cannot start on it.
            EXPECT_THAT([&] { DataFolder second(data); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        }
        // Two lines in all, though two writes followed the trouble: the second is an ordinary
        // save.
        EXPECT_THAT(reports, ElementsAre(HasSubstr("deleted or moved away"), HasSubstr("saved anew")));
        reports.clear();
        SqliteStores next(data, [](const std::string& line) { ADD_FAILURE() << line; });
        for (const auto& [key, value] : {std::pair{"apples", 1}, {"lives", 2}, {"goods", 3}, {"wins", 4}})
            EXPECT_EQ(next.open("farm").get(key), value) << key;
        // Having been remade belongs to the run in which it happened and is not told at the next
        // start.
        EXPECT_FALSE(next.remadeFile());
    }
}

TEST_F(SqliteStoresTest, AFileInPlaceOfTheFolderIsToldAndTheProgressWrittenOnceItIsGone) {
    const fs::path data = folder.path() / "harvelle";
    create_directory(data);
    SqliteStores playing(data, [&](const std::string& line) { reports.push_back(line); });
    Store& store = playing.open("farm");
    store.set("apples", 1);
    remove_all(data);
    // An ordinary file now bears the folder's name, so the folder cannot be made again.
    folder.write("harvelle", "not a folder");
    store.set("lives", 2);
    EXPECT_EQ(playing.unsaved(), (Unsaved{(data / "farm.db").string(), SaveTrouble::notAFolder}));
    EXPECT_FALSE(playing.remadeFile());

    fs::remove(data);
    // This save makes the folder and the file and writes the earlier values with the new one.
    store.set("goods", 3);
    EXPECT_FALSE(playing.unsaved());
    EXPECT_EQ(playing.remadeFile(), (data / "farm.db").string());
    SqliteStores next(data, [](const std::string& line) { ADD_FAILURE() << line; });
    EXPECT_EQ(next.open("farm").get("apples"), 1);
    EXPECT_EQ(next.open("farm").get("lives"), 2);
}

// The other copy keeps its own progress there; this one keeps the rest of its run in memory and says so.
TEST_F(SqliteStoresTest, AFolderMadeAgainByAnotherCopyIsLeftToItAndNothingMoreIsSaved) {
    const fs::path data = folder.path() / "harvelle";
    DataFolder held(data);
    int asked = 0;
    // Counts the attempts to take hold again. Being refused once must settle the matter, so later
    // saves may not ask.
    SqliteStores playing(
        data, [&](const std::string& line) { reports.push_back(line); }, {},
        [&] { return ++asked, held.holdAgain(); });
    Store& store = playing.open("farm");
    store.set("apples", 1);
    remove_all(data);
    {
        // Holds the new folder until the end of the block, so holdAgain is refused during the next
        // two writes.
        const DataFolder other(data);
        SqliteStores(data, [](const std::string&) {}).open("farm").set("apples", 50);
        store.set("lives", 2);
        store.set("wins", 3);
    }
    // Not even once the other copy has ended.
    store.set("goods", 4);
    EXPECT_EQ(asked, 1);
    // The false goes with a store that has given up on its file, in contrast to the troubles after
    // which the next save tries again.
    const Unsaved unsaved{(data / "farm.db").string(), SaveTrouble::anotherCopy, false};
    EXPECT_EQ(playing.unsaved(), unsaved);
    EXPECT_FALSE(playing.remadeFile());
    EXPECT_EQ(store.get("goods"), 4);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("deleted or moved away"), HasSubstr("another copy")));
    SqliteStores later(data, [](const std::string&) {});
    EXPECT_EQ(later.open("farm").get("apples"), 50);
    for (const char* key : {"lives", "wins", "goods"})
        EXPECT_TRUE(later.open("farm").get(key).is_null()) << key;
}

TEST_F(SqliteStoresTest, AStoreThatTurnsUpWhereTheFolderWentAwayIsLeftAlone) {
    const fs::path data = folder.path() / "harvelle";
    create_directory(data);
    SqliteStores playing(data, [&](const std::string& line) { reports.push_back(line); });
    Store& store = playing.open("farm");
    store.set("apples", 1);
    rename(data, folder.path() / "away");
    create_directory(data);
    // No other copy is running here. The store found at the path is reason enough not to write
    // there.
    SqliteStores(data, [](const std::string&) {}).open("farm").set("apples", 50);
    store.set("lives", 2);
    EXPECT_EQ(playing.unsaved(), (Unsaved{(data / "farm.db").string(), SaveTrouble::turnedUp, false}));
    EXPECT_THAT(reports.back(), HasSubstr("leaves it alone"));
    SqliteStores later(data, [](const std::string&) {});
    const Store& found = later.open("farm");
    EXPECT_EQ(found.get("apples"), 50);
    EXPECT_TRUE(found.get("lives").is_null());
}

// The other connection lets go as soon as the save begins to wait, so that no timing is guessed.
TEST_F(SqliteStoresTest, ASaveWaitsForAnotherConnectionToLetGoButTheSavesAfterOneThatGaveUpOnlyTry) {
    // Declared before the stores because their waiting callback uses it. It is opened later, when
    // the first save has made the file.
    std::optional<Database> look;
    int waits = 0;
    bool lettingGo = true;
    SqliteStores playing(
        folder.path(), [&](const std::string& line) { reports.push_back(line); },
        [&] {
            ++waits;
            if (lettingGo)
                look->execute("COMMIT");
        });
    Store& store = playing.open("farm");
    store.set("apples", 1);
    look.emplace(file, Database::Access::write);

    // Takes the write lock at once, where a plain BEGIN would wait for the first statement.
    look->execute("BEGIN IMMEDIATE");
    // The save meets the lock and calls the callback, which commits and so frees the file. The
    // save then gets through after one wait.
    store.set("apples", 2);
    EXPECT_EQ(waits, 1);
    EXPECT_FALSE(playing.unsaved());
    EXPECT_THAT(reports, IsEmpty());

    lettingGo = false;
    look->execute("BEGIN IMMEDIATE");
    store.set("apples", 3);
    EXPECT_EQ(playing.unsaved(), (Unsaved{file.string(), SaveTrouble::busy}));
    store.set("lives", 5);
    // Waiting on every save would hold up the game again and again, so after one has given up the
    // count must stay at 2.
    store.transaction([&] { store.set("goods", 7); });
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(playing.unsaved(), (Unsaved{file.string(), SaveTrouble::busy}));

    look->execute("COMMIT");
    // One save that gets through carries apples, lives and goods along with its own value.
    store.set("wins", 1);
    EXPECT_FALSE(playing.unsaved());

    // Once a save has got through, the next waits again.
    lettingGo = true;
    look->execute("BEGIN IMMEDIATE");
    store.set("apples", 4);
    EXPECT_EQ(waits, 3);
    EXPECT_FALSE(playing.unsaved());

    look.reset();
    const Store& later = reopen();
    for (const auto& [key, value] : {std::pair{"apples", 4}, {"lives", 5}, {"goods", 7}, {"wins", 1}})
        EXPECT_EQ(later.get(key), value) << key;
}

TEST_F(SqliteStoresTest, APathTooLongToOpenIsToldAsSuch) {
    fs::path data = folder.path();
    // Adds 101 characters at a time until the path has 600 or more. The system still takes such a
    // path, but SQLite's usual limit on Unix is 512.
    while (data.string().size() < 600)
        data /= std::string(100, 'a');
    create_directories(data);
    const fs::path deep = data / "farm.db";
    SqliteStores playing(data, [&](const std::string& line) { reports.push_back(line); });
    playing.open("farm").set("apples", 1);
    EXPECT_EQ(playing.unsaved(), (Unsaved{deep.string(), SaveTrouble::pathTooLong}));

    // A saved game that is found there is not taken for a damaged one, and is kept as it is.
    reopen().set("apples", 2);
    stores.reset();
    rename(file, deep);
    const auto saved = readFile(deep);
    reports.clear();
    {
        SqliteStores later(data, [&](const std::string& line) { reports.push_back(line); });
        Store& store = later.open("farm");
        EXPECT_EQ(later.unsaved(), (Unsaved{deep.string(), SaveTrouble::pathTooLong}));
        store.set("lives", 5);
        EXPECT_EQ(later.unsaved(), (Unsaved{deep.string(), SaveTrouble::pathTooLong}));
        EXPECT_FALSE(later.unreadableFile());
    }
    EXPECT_THAT(reports.front(), HasSubstr("left alone"));
    EXPECT_EQ(readFile(deep), saved);
    // The saved game is the single entry, so neither a copy set aside nor a journal was left
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), {}), 1);
    rename(deep, file);
    EXPECT_EQ(reopen().get("apples"), 2);
}

// A read-only mount stops root too, and SQLite then names the wrong cause.
TEST_F(SqliteStoresTest, AReadOnlyMountIsToldAsSuchAndKeepsWhatWasSaved) {
    reopen().set("apples", 1);
    stores.reset();
    const char* path = folder.path().c_str();
    // Binding the folder onto itself gives it a mount of its own, which can be made read-only
    // without touching the rest. It needs rights that a test run may lack, hence the skip.
    if (mount(path, path, nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "mounting is not allowed here";
    std::optional<Unsaved> unsaved;
    const bool readOnly = mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    if (readOnly) {
        reopen().set("lives", 2);
        unsaved = stores->unsaved();
        stores.reset();
    }
    // The mount goes before the first assertion, since a failing ASSERT leaves the function and
    // would keep it in place. The result was put in a variable for that reason.
    umount2(path, MNT_DETACH);
    ASSERT_TRUE(readOnly);
    EXPECT_EQ(unsaved, (Unsaved{file.string(), SaveTrouble::readOnly}));
    EXPECT_EQ(reopen().get("apples"), 1);
}

TEST_F(SqliteStoresTest, AStoreThatStartedWithoutAFileNeverWritesIntoOneThatTurnsUpLater) {
    const fs::path drive = folder.path() / "drive";
    // The link leads into a folder that does not exist yet, like a drive that is not plugged in.
    fs::create_symlink(drive / "farm.db", file);
    Store& store = reopen();
    store.set("apples", 0);
    EXPECT_EQ(stores->unsaved(), (Unsaved{file.string(), SaveTrouble::folderMissing}));

    create_directory(drive);
    SqliteStores(drive, [](const std::string& line) { ADD_FAILURE() << line; })
        .open("farm")
        .set("apples", 50);
    // The link now leads to a real saved game. This store never read it, so writing its own apples
    // of 0 there would wipe out the 50.
    store.set("lives", 5);
    EXPECT_EQ(stores->unsaved(), (Unsaved{file.string(), SaveTrouble::turnedUp, false}));
    EXPECT_THAT(reports.back(), HasSubstr("leaves it alone"));
    EXPECT_EQ(reopen().get("apples"), 50);
}

TEST_F(SqliteStoresTest, APipeOrADeviceInPlaceOfTheStoreIsSetAsideAtOnce) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    reopen().set("apples", 1);
    // The pipe itself was renamed, not copied or read, so it is still a pipe under its new name.
    EXPECT_TRUE(fs::is_fifo(stores->unreadableFile().value()));
    EXPECT_EQ(reopen().get("apples"), 1);

    // A leftover journal is looked for as soon as the store is written to.
    stores.reset();
    ASSERT_EQ(mkfifo((file.string() + "-journal").c_str(), 0600), 0);
    reopen().set("apples", 3);
    // The journal keeps its ending when it moves, so it stays beside the file it belongs to.
    EXPECT_TRUE(fs::is_fifo(stores->unreadableFile().value() + "-journal"));
    EXPECT_EQ(reopen().get("apples"), 3);

    // An empty ending puts the device in place of the store itself, the other one in place of its
    // write-ahead log.
    for (const char* part : {"", "-wal"}) {
        stores.reset();
        remove(file);
        fs::create_symlink("/dev/zero", file.string() + part);
        reopen().set("apples", 2);
        EXPECT_THAT(reports.back(), HasSubstr("not a regular file"));
        EXPECT_EQ(reopen().get("apples"), 2);
    }
}

TEST_F(SqliteStoresTest, ProgressIsReadOnAFullDiskAndInAReadOnlyFolder) {
    for (const bool crashed : {false, true}) {
        const int apples = crashed ? 20 : 10;
        const auto play = [&] {
            reopen().set("apples", apples);
            // Left open, the stores are dropped by _exit without closing, which leaves the -wal
            // file behind.
            if (!crashed)
                stores.reset();
        };
        const auto applesAtNextStart = [&] {
            Store& store = reopen();
            json found = store.get("apples");
            // This write must fail under the trouble. If the 0 got through, the next reading would
            // find it.
            store.set("apples", 0);
            stores.reset();
            return found;
        };
        waitpid(inChild(play), nullptr, 0);
        ASSERT_EQ(fs::exists(file.string() + "-wal"), crashed);

        reports.clear();
        // A temporary lives to the end of its full expression, so the guard before the comma lasts
        // while the function after it runs, the closing of the store included.
        const json whenReadOnly = (ReadOnly(folder.path()), applesAtNextStart());
        const json whenFull = (FullDisk(), applesAtNextStart());
        EXPECT_EQ(whenReadOnly, apples);
        EXPECT_EQ(whenFull, apples);
        // One line for each of the two starts, whatever else failed in them.
        EXPECT_THAT(reports, ElementsAre(HasSubstr("cannot save"), HasSubstr("cannot save")));
        EXPECT_EQ(reopen().get("apples"), apples);
    }
}

TEST_F(SqliteStoresTest, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    folder.write("farm.db", "not a database");
    reopen().set("apples", 1);
    const fs::path first = stores->unreadableFile().value();
    EXPECT_THAT(reports, ElementsAre(HasSubstr("set aside as " + first.string())));
    EXPECT_EQ(reopen().get("apples"), 1);
    EXPECT_FALSE(stores->unreadableFile());

    // The database stays sound and its JSON does not, so the damage shows only when the values are
    // parsed.
    Database(file, Database::Access::write).execute("UPDATE store SET value = '[1,'");
    const auto damaged = readFile(file);
    EXPECT_TRUE(reopen().get("apples").is_null());
    EXPECT_EQ(readFile(stores->unreadableFile().value()), damaged);
    // The second file set aside needed a name of its own, or it would have replaced the first.
    EXPECT_EQ(readFile(first), "not a database");
}

// Copying or saving a value nested so deeply would use up the stack.
TEST_F(SqliteStoresTest, AValueNestedFarDeeperThanTheGameWritesIsTakenForDamage) {
    reopen().set("levelsStars", json::array({json::array({1, 2})}));
    EXPECT_EQ(reopen().get("levelsStars"), json::parse("[[1,2]]"));
    constexpr std::size_t DEPTH = 1'000'000;
    // Well-formed JSON with a million levels, so its depth alone must give it away.
    Database(file, Database::Access::write)
        .execute("UPDATE store SET value = ?", {std::string(DEPTH, '[') + std::string(DEPTH, ']')});
    const Store& store = reopen();
    EXPECT_TRUE(store.get("levelsStars").is_null());
    EXPECT_TRUE(stores->unreadableFile());
}

TEST_F(SqliteStoresTest, AnUnreadableStoreThatCannotBeMovedIsLeftAlone) {
    folder.write("farm.db", "x");
    // The guard ends with this statement. The folder can be written again when apples are set, yet
    // the store must still keep away from a file it could not read.
    Store& store = (ReadOnly(folder.path()), reopen());
    store.set("apples", 1);
    EXPECT_EQ(store.get("apples"), 1);
    // Tells the path of the store itself, since the file was not moved.
    EXPECT_EQ(stores->unreadableFile(), file);
    EXPECT_EQ(stores->unsaved(), (Unsaved{file.string(), SaveTrouble::readOnly, false}));
    EXPECT_EQ(readFile(file), "x");
}

TEST_F(SqliteStoresTest, MutatedFilesAreReadOrSetAsideWhole) {
    Store& store = reopen();
    store.transaction([&] {
        for (int i = 0; i < 100; ++i)
            store.set("key" + std::to_string(i), {i, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    });
    // Closing comes before the reading, so that the bytes are those of a store at rest.
    stores.reset();
    const std::string sound = readFile(file).value();

    Random random(1);
    int setAside = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const std::string bytes = support::mutated(sound, random);
        folder.write("farm.db", bytes);
        reopen().set("apples", round);
        // Either the file is read, and apples simply join its keys, or it is set aside with every
        // byte as it was.
        if (const auto kept = stores->unreadableFile()) {
            ++setAside;
            ASSERT_EQ(readFile(*kept), bytes);
        }
        // After both outcomes the store must work again and hold this round's value.
        ASSERT_EQ(reopen().get("apples"), round);
        stores.reset();
    }
    // Both outcomes must occur over the 300 rounds, or one of the two paths would have gone
    // untested.
    EXPECT_GT(setAside, 0);
    EXPECT_LT(setAside, 300);
}

} // namespace
} // namespace platform::desktop
