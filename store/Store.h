// The game's one database in the state folder: the kept game, which window keeps it, and one
// row for every recorded game under the game's own identity, so that no game is counted twice.
// Every write is one transaction; a database SQLite calls broken is moved aside, and any other
// trouble leaves the data as it was for the next try. Used from one thread at a time.
#pragma once

#include "record/GameHistory.h"
#include "saved/SavedGame.h"
#include "store/Database.h"
#include "store/Trouble.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace store {

// The database's name in the state folder.
constexpr char kDatabaseName[] = "tamore.db";

// What the player is to be told, in the shell's words.
struct Notice {
    enum class Kind {
        FolderRefused,  // the state folder is not the player's: nothing is kept there
        CannotOpen,     // the database could not be opened: nothing is kept this run
        MovedAside,     // a broken database was moved to `path`; a new one begun
        KeptGameUnread, // the kept game could not be read (`reason`); a new game begins
        CannotKeep,     // the game in progress could not be kept (`reason`)
        AnotherKeeps,   // another window has come to keep its game: this one keeps none now
        CannotRecord,   // a game could not be recorded (`reason`)
        OldFileUnread,  // a file of an earlier version could not be taken in (`path`, `reason`)
    };
    Kind kind;
    std::string path;
    std::string reason;
    bool operator==(const Notice&) const = default;
};

// The figures the record's window shows, and the lines of an earlier history that could not
// be read.
struct RecordReading {
    record::RecordFigures figures;
    int unreadLines = 0;
    bool operator==(const RecordReading&) const = default;
};

class Store {
public:
    // Opens the database in `folder` (made 0700 when missing), takes in the files of an
    // earlier version once, and makes this the window that keeps the game unless a live one
    // already does. Never throws; what went wrong waits in the notices.
    // A reader (`tamore --history`) never keeps the game.
    enum class Role { Window, Reader };
    explicit Store(std::string folder, Role role = Role::Window);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::string& Folder() const { return folder_; }
    std::string DatabasePath() const { return folder_ + "/" + kDatabaseName; }
    bool Usable() const { return database_.IsOpen(); }
    // Whether this window keeps the game to resume: only one live window at a time does.
    bool KeepsTheGame() const { return keeper_; }

    // The kept game, checked as the saved text always is; nothing when none or unreadable.
    std::optional<saved::SavedGame> KeptGame();
    // Keeps the game in progress (none: nothing to resume); nothing is written when it is what
    // was written last. False when it could not be kept.
    bool Keep(const std::optional<saved::SavedGame>& inProgress);
    // Records an ended game under its identity (a second time: the same row, replaced), and in
    // the same transaction keeps `keptAfter` when this window keeps the game.
    bool Record(const record::FinishedGame& finished, std::uint64_t identity,
                const std::optional<saved::SavedGame>& keptAfter);
    std::optional<RecordReading> Figures();
    // Every recorded game, oldest first; rows that do not read as a game are skipped.
    bool EachGame(const std::function<void(const record::FinishedGame&)>& visit);
    // Starts the record afresh; the old rows stay in the database, marked cleared.
    std::optional<Trouble> Clear();
    // Lets another window keep the game from now on.
    void Release();

    std::vector<Notice> TakeNotices();

    // For the tests: the window's claim as another process would see it.
    static bool ProcessIsAlive(std::int64_t pid, const std::string& mark);

private:
    // Opens the database, moving a broken one aside once (unless `movedAside` already).
    bool OpenDatabase(bool movedAside = false);
    bool MoveAsideFiles(const std::string& reason);
    bool OpenUnwritable();
    void ImportOldFiles();
    void Claim();
    // Before each transaction: the database is still the file at its path (the folder may
    // have been removed meanwhile), else it is opened anew.
    bool StillThere();
    // A transaction of `work`; a broken database is moved aside, any other trouble returned.
    Trouble Transaction(const std::function<Trouble()>& work);
    Trouble WriteKept(const std::optional<saved::SavedGame>& game);
    bool StillKeeper(Trouble& trouble);
    Trouble Recount();
    // The kept figures, every way of dealing and the demo's games, in their rows.
    Trouble LoadFigures(record::RecordFigures& figures);
    Trouble SaveFigures(const record::RecordFigures& figures);
    void MoveAside(const std::string& reason);
    void Tell(Notice::Kind kind, std::string reason = {}, std::string path = {});

    std::string folder_;
    Database database_;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    bool keeper_ = false;
    // The folder or the database is not the player's: never used, and said so once.
    bool refused_ = false;
    // On a disk that cannot be written: read as it is, and every write refused with its reason.
    bool unwritable_ = false;
    std::string token_;
    std::optional<std::optional<saved::SavedGame>> written_;
    std::vector<Notice> notices_;
};

} // namespace store
