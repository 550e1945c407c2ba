// The store: the kept game and the record in one database, each game recorded once under its
// identity, one window keeping the game, a broken file moved aside and every other trouble
// leaving the data for the next try, the folders the player's alone, the old files taken in
// once.
#include "store/Store.h"

#include "store/OldFiles.h"
#include "store/StateFolder.h"
#include "tests/support/FreshState.h"
#include "tests/unit/store/FailingVfs.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Kind = store::Notice::Kind;
namespace fs = std::filesystem;

// A game of タモレ, deal 12345, four rows, with the first `pairs` pairs the hint finds taken.
saved::SavedGame GameWithPairs(int pairs, std::uint64_t identity) {
    // The first `pairs` removals follow one fixed deal, so equal arguments give equal games and a
    // test can compare a kept game with ==. FindHint leaves its pair as marks, which
    // FindMarkedPair reads back; the marks are cleared before the removal so that none stay in the
    // save. The pair is used unchecked, so `pairs` must not exceed what the hint can find in this
    // deal.
    game::GameState state;
    state.NewGame(12345);
    state.game = game::GameKind::Tamore;
    state.dan = 4;
    for (int taken = 0; taken < pairs; ++taken) {
        state.FindHint();
        const auto pair = state.FindMarkedPair();
        state.ClearMarks();
        state.RemovePair(*pair);
    }
    saved::SavedGame saved = saved::SaveOf(state, {.mostPairs = pairs});
    saved.identity = identity;
    return saved;
}

// A win overrides two arguments: it has 26 pairs and NotAsked whatever the caller passes, so
// Finished(true, 3) still gives 26. A lost game keeps both as given, and must stay below 26 pairs
// to be read back as a game.
record::FinishedGame Finished(bool won, int pairs, game::GameKind kind = game::GameKind::Tamore,
                              record::CouldWin couldWin = record::CouldWin::NotAsked) {
    return {.when = "2027-01-01T01:02:03Z",
            .game = kind,
            .deal = 12345,
            .pairs = won ? 26 : pairs,
            .won = won,
            .couldWin = won ? record::CouldWin::NotAsked : couldWin};
}

// Returns the games in the order the store hands them out, which the callers compare with the
// order of recording. A failed read marks the test as failed but still returns what had come by
// then.
std::vector<record::FinishedGame> Games(store::Store& store) {
    std::vector<record::FinishedGame> games;
    EXPECT_TRUE(store.EachGame([&](const record::FinishedGame& g) { games.push_back(g); }));
    return games;
}

bool Has(const std::vector<store::Notice>& notices, Kind kind) {
    return std::any_of(notices.begin(), notices.end(),
                       [kind](const store::Notice& n) { return n.kind == kind; });
}

// lstat looks at the path itself, so a link would show its own mode and not its target's. The mask
// drops the file type but keeps the set-id and sticky bits, so a comparison with 0700 fails on
// those too.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// `fresh` must stay declared before `folder`, whose initialiser asks it for the state home. The
// folder itself is not made here: a test makes it, or leaves that to the store.
class StoreTest : public ::testing::Test {
protected:
    test_support::FreshState fresh;
    std::string folder = fresh.StateHome() + "/tamore";
    void SetUp() override {
        ASSERT_TRUE(fresh.Valid());
        // SQLite picks its default VFS when a database is opened, so this has to come before the
        // first store.
        store_test::InstallFailingVfs();
        // The failures are shared by the whole process. They are reset here and again in TearDown,
        // which runs even when an ASSERT leaves the test early, so one test's failing disk can't
        // reach the next.
        store_test::InjectedFailures() = {};
    }
    void TearDown() override { store_test::InjectedFailures() = {}; }
};

TEST_F(StoreTest, TheKeptGameComesBackWithItsIdentityAndOnlyOneWindowKeepsIt) {
    const saved::SavedGame game = GameWithPairs(3, 77);
    {
        store::Store first(folder);
        ASSERT_TRUE(first.Usable());
        EXPECT_TRUE(first.KeepsTheGame());
        EXPECT_FALSE(first.KeptGame()) << "a fresh folder keeps nothing";
        EXPECT_TRUE(first.Keep(game));
        // A second window while the first lives: it plays, and keeps nothing.
        store::Store second(folder);
        EXPECT_FALSE(second.KeepsTheGame());
        EXPECT_FALSE(second.KeptGame());
        // True here means that nothing went wrong, not that the game was stored: a window without
        // the claim accepts the call and drops the game, as the comparison with `kept` shows
        // below.
        EXPECT_TRUE(second.Keep(GameWithPairs(1, 5)));
        first.Release();
    }
    store::Store next(folder);
    EXPECT_TRUE(next.KeepsTheGame()) << "the first window closed: the next one keeps the game";
    const auto kept = next.KeptGame();
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, game) << "the second window's game never replaced the first's";
    // Keeping nullopt is how the kept game is removed.
    EXPECT_TRUE(next.Keep(std::nullopt));
    EXPECT_FALSE(next.KeptGame());
}

TEST_F(StoreTest, AWindowOfAnotherProcessKeepsTheGameUntilItIsGone) {
    // The child sends one byte after its store has been constructed, so the parent's read blocks
    // until the claim is settled and the two processes can't race for it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The fork comes before this test opens a store, since an SQLite connection must not be
    // carried over into a child process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child stays in pause() until it is killed, so the destructor of `other` doesn't run
        // and the claim is left just as a dead process leaves it.
        store::Store other(folder);
        const char answer = other.KeepsTheGame() ? 'k' : 'n';
        static_cast<void>(::write(ready[1], &answer, 1));
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'k');
    {
        store::Store here(folder);
        EXPECT_FALSE(here.KeepsTheGame()) << "the other process is alive and keeps it";
        EXPECT_TRUE(here.Record(Finished(false, 4), 9, std::nullopt)) << "its games still count";
    }
    // Killed, as by SIGKILL: its claim is stale, and the next window keeps the game.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // waitpid has returned by now, so the child has ended and this store doesn't meet a process
    // that is still dying.
    store::Store after(folder);
    EXPECT_TRUE(after.KeepsTheGame());
    EXPECT_EQ(Games(after).size(), 1u);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(StoreTest, AGameIsRecordedOnceUnderItsIdentityAndItsKeptGameCountedWithIt) {
    store::Store store(folder);
    // Carries the same identity, 41, as the records below, with the counted mark set, and is
    // handed over with the last of them.
    saved::SavedGame counted = GameWithPairs(2, 41);
    counted.counted = true;
    // Stuck, counted lost at once; the same end again; then taken back and won.
    EXPECT_TRUE(store.Record(Finished(false, 2, game::GameKind::Tamore, record::CouldWin::Yes), 41,
                             std::nullopt));
    EXPECT_TRUE(store.Record(Finished(false, 2, game::GameKind::Tamore, record::CouldWin::Yes), 41,
                             std::nullopt));
    auto figures = store.Figures();
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->figures.usual[0].played, 1);
    EXPECT_EQ(figures->figures.usual[0].lostButWinnable, 1);
    EXPECT_TRUE(store.Record(Finished(true, 26), 41, counted));
    const auto games = Games(store);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].won) << "the one row replaced by how the game ended";
    figures = store.Figures();
    EXPECT_EQ(figures->figures.usual[0].played, 1);
    EXPECT_EQ(figures->figures.usual[0].won, 1);
    // The loss counted above has to be taken back when the win replaces it: played stays 1, won
    // becomes 1 and this returns to 0. Adding the win on top would leave played at 2.
    EXPECT_EQ(figures->figures.usual[0].lostButWinnable, 0);
    EXPECT_EQ(figures->figures.usual[0].streak, 1);
    // The counted mark came in the same transaction.
    store.Release();
    store::Store next(folder);
    ASSERT_TRUE(next.KeptGame());
    EXPECT_TRUE(next.KeptGame()->counted);
}

TEST_F(StoreTest, TheKeptFiguresAreThoseOfTheHistoryCountedInOrder) {
    // The seed is fixed, so each run goes through the same 300 games and a failure can be
    // repeated.
    std::mt19937 random(7);
    std::vector<record::FinishedGame> all;
    store::Store store(folder);
    for (int n = 0; n < 300; ++n) {
        const bool won = random() % 3 == 0;
        const auto kind = random() % 2 ? game::GameKind::Tamore : game::GameKind::MonteCarlo;
        const auto couldWin = static_cast<record::CouldWin>(random() % 4);
        // Pairs run from 1 to 25, because a lost game with 26 pairs would not be read back as a
        // game. For a won game Finished replaces both this number and couldWin.
        record::FinishedGame finished = Finished(won, 1 + random() % 25, kind, couldWin);
        finished.demo = random() % 7 == 0;
        finished.winnableOnly = random() % 3 == 0;
        all.push_back(finished);
        // Identities run from 1000 to 1299, one for each game. The second telling below reuses the
        // identity while `all` holds the game once, so a repeat that counted would break both
        // comparisons after the loop.
        ASSERT_TRUE(store.Record(finished, 1000 + static_cast<std::uint64_t>(n), std::nullopt));
        // Some games told twice, as a stuck game is and then its new deal.
        if (!won && random() % 4 == 0) {
            ASSERT_TRUE(store.Record(finished, 1000 + static_cast<std::uint64_t>(n), std::nullopt));
        }
    }
    const auto figures = store.Figures();
    ASSERT_TRUE(figures);
    // The store's figures must equal a count made afresh from the list. The order matters as well
    // as the totals, since a streak depends on which game came last.
    EXPECT_TRUE(figures->figures == record::CountRecordFigures(all));
    EXPECT_EQ(Games(store), all);
    // Cleared: an empty record; the rows stay in the database.
    EXPECT_FALSE(store.Clear());
    EXPECT_TRUE(store.Figures()->figures == record::RecordFigures{});
    EXPECT_TRUE(Games(store).empty());
    EXPECT_TRUE(store.Record(Finished(true, 26), 5, std::nullopt));
    EXPECT_EQ(store.Figures()->figures.usual[0].played, 1);
}

TEST_F(StoreTest, RowsTheProgramNeverWritesAreNotGames) {
    { store::Store store(folder); }
    // Plain SQLite is used to get past the store's own checks. The store above was opened and
    // closed first so that the tables exist.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder + "/tamore.db").c_str(), &db), SQLITE_OK);
    // The first five rows break one rule each: 26 pairs but not won, a 30th of February, an
    // unknown game, deal 0, and a could_win of 9. The sixth differs from the fifth only in its
    // could_win of 1, and is the one to be read.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO games (ended, game, deal, pairs, won, could_win) VALUES "
                           "('2027-01-01T00:00:00Z', 'tamore', 5, 26, 0, 0),"
                           "('2027-02-30T00:00:00Z', 'tamore', 5, 3, 0, 0),"
                           "('2027-01-01T00:00:00Z', 'solitaire', 5, 3, 0, 0),"
                           "('2027-01-01T00:00:00Z', 'tamore', 0, 3, 0, 0),"
                           "('2027-01-01T00:00:00Z', 'tamore', 5, 3, 0, 9),"
                           "('2027-01-01T00:00:00Z', 'tamore', 5, 3, 0, 1);"
                           "INSERT OR REPLACE INTO kept VALUES (1, 3, 'not a game');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    store::Store store(folder);
    const auto games = Games(store);
    ASSERT_EQ(games.size(), 1u) << "only the last row is a game the program writes";
    EXPECT_EQ(games[0].couldWin, record::CouldWin::Yes);
    EXPECT_FALSE(store.KeptGame());
    EXPECT_TRUE(Has(store.TakeNotices(), Kind::KeptGameUnread));
}

TEST_F(StoreTest, OnlyABrokenDatabaseIsMovedAside) {
    fs::create_directories(folder);
    // These bytes lack the header an SQLite database begins with. The temporary stream closes at
    // the end of the statement, so the whole file is on disk before the store opens it.
    std::ofstream(folder + "/tamore.db") << std::string(8192, 'x');
    store::Store store(folder);
    ASSERT_TRUE(store.Usable());
    const auto notices = store.TakeNotices();
    ASSERT_TRUE(Has(notices, Kind::MovedAside));
    // The path in the notice is the new name of the broken file. Reading it from the front relies
    // on MovedAside being the first notice.
    const std::string aside = notices.front().path;
    EXPECT_TRUE(aside.starts_with(folder + "/tamore.db.bad-")) << aside;
    EXPECT_EQ(fs::file_size(aside), 8192u) << "moved aside whole";
    EXPECT_TRUE(store.Record(Finished(true, 26), 3, std::nullopt));
}

TEST_F(StoreTest, AFailingDiskIsToldWithItsReasonAndLeavesTheDataForTheNextTry) {
    struct Case {
        const char* name;
        store_test::Failures failures;
        const char* reason;
    };
    // The failures are given as write code, open errno and errno to tell. The first two reasons
    // are SQLite's own texts; for EMFILE the system's text is expected, because SQLite would say
    // only that it can't open the file.
    const Case cases[] = {
        {"EIO", {SQLITE_IOERR_WRITE, 0, EIO}, "disk I/O error"},
        {"a full disk", {SQLITE_FULL, 0, 0}, "database or disk is full"},
        {"EMFILE", {0, EMFILE, EMFILE}, "Too many open files"},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the case's index, giving folders ending in
        // -0, -1 and -2. It works because `c` is a reference into `cases`; a copy would have an
        // unrelated address.
        const std::string here = folder + "-" + std::to_string(&c - cases);
        store::Store store(here);
        const saved::SavedGame before = GameWithPairs(2, 8);
        ASSERT_TRUE(store.Keep(before));
        ASSERT_TRUE(store.Record(Finished(false, 3), 1, std::nullopt));
        store.TakeNotices();
        // Fails from now on: a new database, as after a removed folder, for the open's case.
        store_test::InjectedFailures() = c.failures;
        // The store has its database open already, so failing opens might not be met at all. With
        // the file gone from its name, the store has to open one.
        if (c.failures.openErrno != 0)
            fs::rename(here + "/tamore.db", here + "/tamore.db.elsewhere");
        EXPECT_FALSE(store.Keep(GameWithPairs(3, 8))) << c.name;
        EXPECT_FALSE(store.Record(Finished(true, 26), 2, std::nullopt)) << c.name;
        EXPECT_FALSE(store.Record(Finished(false, 4), 3, std::nullopt)) << c.name;
        const auto notices = store.TakeNotices();
        std::size_t unrecorded = 0;
        for (const store::Notice& n : notices) {
            unrecorded += n.kind == Kind::CannotRecord;
            EXPECT_NE(n.kind, Kind::MovedAside) << c.name << ": nothing is broken";
            EXPECT_NE(n.reason.find(c.reason), std::string::npos) << c.name << ": " << n.reason;
        }
        // The failed Keep may add a notice of another kind, so only CannotRecord is counted: two
        // failed records, two notices, not merged into one.
        EXPECT_EQ(unrecorded, 2u) << c.name << ": every game not recorded is told";
        store_test::InjectedFailures() = {};
        if (c.failures.openErrno != 0) {
            // Clears the name in case a new file was made there; removing a missing file is no
            // error. The earlier database then takes its place again.
            fs::remove(here + "/tamore.db");
            fs::rename(here + "/tamore.db.elsewhere", here + "/tamore.db");
        }
        // `store` lives to the end of the loop body, so without this `next` would be a second
        // window and find no kept game.
        store.Release();
        store::Store next(here);
        ASSERT_TRUE(next.KeptGame()) << c.name;
        EXPECT_EQ(*next.KeptGame(), before) << c.name << ": the earlier game stays";
        EXPECT_EQ(Games(next).size(), 1u) << c.name << ": the earlier record stays";
        EXPECT_TRUE(next.Record(Finished(true, 26), 2, std::nullopt)) << c.name;
    }
}

TEST_F(StoreTest, AnotherWindowsLongTransactionIsWaitedOnASecondAtMost) {
    store::Store store(folder);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder + "/tamore.db").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for its first write
    // and leave the store free to record.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock is held by this same thread, so it can't be freed during the call: the false result
    // is the store giving up its wait.
    EXPECT_FALSE(store.Record(Finished(false, 3), 1, std::nullopt));
    const auto notices = store.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Kind::CannotRecord);
    EXPECT_EQ(notices[0].reason, "database is locked");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.Record(Finished(false, 3), 1, std::nullopt));
}

TEST_F(StoreTest, TheFoldersAndTheDatabaseAreThePlayersAloneWhateverTheUmask) {
    // With no umask to take bits away, the modes below must come from what the store asks for. The
    // umask belongs to the process, so it is put back before the folders are checked.
    const mode_t old = ::umask(0);
    const std::string deeper = fresh.StateHome() + "/made/here";
    folder = deeper + "/tamore";
    {
        store::Store store(folder);
        ASSERT_TRUE(store.Usable());
        ASSERT_TRUE(store.Record(Finished(true, 26), 1, std::nullopt));
        // Checked while the store is open, since SQLite removes the -wal and -shm files when the
        // last connection closes. The record before makes sure that something was written.
        EXPECT_EQ(ModeOf(folder + "/tamore.db"), 0600u);
        EXPECT_EQ(ModeOf(folder + "/tamore.db-wal"), 0600u);
        EXPECT_EQ(ModeOf(folder + "/tamore.db-shm"), 0600u);
    }
    ::umask(old);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(deeper), 0700u) << "every folder made on the way";
    EXPECT_EQ(ModeOf(fresh.StateHome() + "/made"), 0700u);
}

TEST_F(StoreTest, AFolderOthersMayWriteOrALinkIsNotUsed) {
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0777);
    {
        store::Store store(folder);
        EXPECT_FALSE(store.Usable());
        EXPECT_FALSE(store.KeepsTheGame());
        EXPECT_TRUE(Has(store.TakeNotices(), Kind::FolderRefused));
        EXPECT_FALSE(store.Record(Finished(true, 26), 1, std::nullopt));
        EXPECT_TRUE(store.Keep(GameWithPairs(1, 1))) << "a window that keeps nothing";
        // Record failed just above and still adds no notice, unlike on a failing disk, where each
        // unrecorded game is told.
        EXPECT_TRUE(store.TakeNotices().empty()) << "said once";
        EXPECT_FALSE(fs::exists(folder + "/tamore.db")) << "nothing written there";
    }
    ::chmod(folder.c_str(), 0700);
    // Another user's folder, planted where the player's would be: only root can make one.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        // The mode is 0700 again and root could write here anyway, so the refusal can come only
        // from the owner.
        store::Store store(folder);
        EXPECT_FALSE(store.Usable());
        EXPECT_TRUE(Has(store.TakeNotices(), Kind::FolderRefused));
        ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    }
    // A link in the database's place is never followed.
    const std::string target = fresh.DataHome() + "/elsewhere.db";
    // SQLite takes an empty file for a new database, so a followed link would work and the target
    // would grow. Its size of 0 below shows that it was left alone.
    std::ofstream(target) << "";
    fs::create_symlink(target, folder + "/tamore.db");
    {
        store::Store store(folder);
        EXPECT_FALSE(store.Usable());
        EXPECT_EQ(fs::file_size(target), 0u);
    }
    fs::remove(folder + "/tamore.db");
    // A state folder that is a link is not the player's folder either.
    fs::remove_all(folder);
    fs::create_directories(fresh.DataHome() + "/real");
    fs::create_directory_symlink(fresh.DataHome() + "/real", folder);
    store::Store store(folder);
    EXPECT_FALSE(store.Usable());
    EXPECT_TRUE(fs::is_empty(fresh.DataHome() + "/real"));
}

TEST_F(StoreTest, AFolderRemovedUnderTheWindowIsMadeAgainAndNoGameCountsTwice) {
    store::Store store(folder);
    ASSERT_TRUE(store.Keep(GameWithPairs(2, 12)));
    ASSERT_TRUE(store.Record(Finished(false, 1), 11, std::nullopt));
    fs::remove_all(folder);
    // The folder is gone, and game 11 with it. The first call has to make the database again and
    // the second repeats identity 12, so one game is left at the end.
    ASSERT_TRUE(store.Record(Finished(false, 2), 12, GameWithPairs(2, 12)));
    ASSERT_TRUE(store.Record(Finished(false, 2), 12, GameWithPairs(2, 12)));
    EXPECT_TRUE(store.KeepsTheGame());
    EXPECT_TRUE(store.Keep(GameWithPairs(3, 12)));
    store.Release();
    store::Store next(folder);
    EXPECT_EQ(Games(next).size(), 1u);
    ASSERT_TRUE(next.KeptGame());
    // Three pairs make twelve entries, so this is the game of the last Keep and not the two-pair
    // one handed over with the records.
    EXPECT_EQ(next.KeptGame()->kiroku.size(), 12u);
}

TEST_F(StoreTest, TheOldFilesComeInOnceAndAreMovedAside) {
    fs::create_directories(folder);
    const saved::SavedGame game = GameWithPairs(3, 0);
    std::ofstream(folder + "/game") << saved::EncodeSavedGame(game);
    std::vector<record::FinishedGame> old = {Finished(false, 4), Finished(true, 26),
                                             Finished(true, 26, game::GameKind::MonteCarlo),
                                             Finished(true, 26), Finished(false, 5)};
    // The marks of the lines that carry them come in too; the others read as false.
    old[3].demo = true;
    old[4].winnableOnly = true;
    {
        std::ofstream history(folder + "/history");
        for (const auto& finished : old)
            history << record::EncodeHistoryLine(finished) << "\n";
        // Month 13 makes this line unreadable. It must be counted in unreadLines and not stop the
        // five good lines before it from coming in.
        history << "1 2027-13-01T00:00:00Z tamore 5 3 lost\n";
    }
    {
        store::Store store(folder);
        const auto kept = store.KeptGame();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->kiroku, game.kiroku);
        EXPECT_NE(kept->identity, 0u) << "given an identity as it came in";
        EXPECT_EQ(Games(store), old);
        const auto figures = store.Figures();
        EXPECT_TRUE(figures->figures == record::CountRecordFigures(old));
        EXPECT_EQ(figures->unreadLines, 1);
        store.Release();
    }
    EXPECT_FALSE(fs::exists(folder + "/game"));
    EXPECT_TRUE(fs::exists(folder + "/game.imported"));
    EXPECT_TRUE(fs::exists(folder + "/history.imported"));
    // A history written again by an earlier version is not taken a second time.
    std::ofstream(folder + "/history") << record::EncodeHistoryLine(old[0]) << "\n";
    store::Store again(folder);
    EXPECT_EQ(Games(again).size(), old.size());
}

TEST_F(StoreTest, AnOldFileThatCannotBeReadNowIsLeftForTheNextStart) {
    fs::create_directories(folder);
    std::ofstream(folder + "/history") << record::EncodeHistoryLine(Finished(true, 26)) << "\n";
    ::chmod((folder + "/history").c_str(), 0);
    // The mode doesn't hold root back, so the file's being unreadable has to be tested and not
    // assumed.
    if (::access((folder + "/history").c_str(), R_OK) == 0)
        GTEST_SKIP() << "root reads every file";
    {
        store::Store store(folder);
        EXPECT_TRUE(Has(store.TakeNotices(), Kind::OldFileUnread));
        EXPECT_TRUE(Games(store).empty());
    }
    EXPECT_TRUE(fs::exists(folder + "/history"));
    ::chmod((folder + "/history").c_str(), 0600);
    store::Store later(folder);
    EXPECT_EQ(Games(later).size(), 1u);
}

TEST(StateFolder, TheXdgRulesPickTheFolderByteForByte) {
    // The values are copied at once, because setenv and unsetenv may invalidate what getenv
    // returned. Later `state` serves only to tell an unset variable from an empty one.
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* state = std::getenv("XDG_STATE_HOME");
    const std::string savedState = state ? state : "";
    ::setenv("XDG_STATE_HOME", "/tmp/st\xff\xfe", 1);
    EXPECT_EQ(store::DefaultFolder(), "/tmp/st\xff\xfe/tamore");
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    ::setenv("HOME", "/home/someone", 1);
    // The XDG rules have a relative path ignored, so the folder falls back to HOME.
    EXPECT_EQ(store::DefaultFolder(), "/home/someone/.local/state/tamore");
    ::unsetenv("HOME");
    // XDG_STATE_HOME is still relative and HOME is now unset, which leaves the user database. A
    // home of "/" there must not give a path starting with two slashes.
    const std::string fromPasswd = store::DefaultFolder();
    EXPECT_NE(fromPasswd.substr(0, 2), "//") << fromPasswd;
    EXPECT_TRUE(fromPasswd.ends_with("/.local/state/tamore")) << fromPasswd;
    ::setenv("HOME", savedHome.c_str(), 1);
    if (state)
        ::setenv("XDG_STATE_HOME", savedState.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

} // namespace
