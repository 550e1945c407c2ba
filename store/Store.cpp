// The schema, the transactions, the keeping window's claim and the database's own checks.
#include "store/Store.h"

#include "record/GameRecord.h"
#include "store/OldFiles.h"
#include "store/Rows.h"
#include "store/StateFolder.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

// One transaction: each statement on its own would sync the disk on its own.
constexpr char kSchema[] = R"(
BEGIN;
CREATE TABLE IF NOT EXISTS kept(
    slot INTEGER PRIMARY KEY CHECK (slot = 1),
    identity INTEGER NOT NULL,
    saved TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS keeper(
    slot INTEGER PRIMARY KEY CHECK (slot = 1),
    pid INTEGER NOT NULL,
    mark TEXT NOT NULL,
    token TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS games(
    row INTEGER PRIMARY KEY,
    identity INTEGER UNIQUE,
    ended TEXT NOT NULL,
    game TEXT NOT NULL,
    deal INTEGER NOT NULL,
    pairs INTEGER NOT NULL,
    won INTEGER NOT NULL,
    could_win INTEGER NOT NULL,
    demo INTEGER NOT NULL DEFAULT 0,
    winnable_only INTEGER NOT NULL DEFAULT 0,
    cleared INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS figures(
    slot INTEGER PRIMARY KEY,
    played INTEGER NOT NULL,
    won INTEGER NOT NULL,
    streak INTEGER NOT NULL,
    longest_winning INTEGER NOT NULL,
    longest_losing INTEGER NOT NULL,
    lost_but_winnable INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS meta(
    key TEXT PRIMARY KEY,
    value INTEGER NOT NULL);
COMMIT;
)";

// Gives the first line, or an empty string when the file cannot be read.
std::string ReadSmallFile(const std::string& path) {
    std::ifstream file(path);
    std::string text;
    std::getline(file, text);
    return text;
}

// What tells this process from a later one given the same number: the boot and the moment
// the process started.
std::string ProcessMark(std::int64_t pid) {
    const std::string stat = ReadSmallFile("/proc/" + std::to_string(pid) + "/stat");
    // The last parenthesis, because the command's name may itself hold spaces and parentheses, as
    // in "12 (a) b) S 1".
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return {};
    // The start time is the 20th field after the command's name.
    std::size_t at = close + 2;
    // `at` starts on the first field after the name; nineteen spaces passed put it on the
    // twentieth. A line that ends too soon leaves npos, which stops the loop.
    for (int field = 0; field < 19 && at != std::string::npos; ++field)
        at = stat.find(' ', at) == std::string::npos ? std::string::npos : stat.find(' ', at) + 1;
    if (at == std::string::npos)
        return {};
    // The start time counts from boot, so the boot's id is needed to tell apart equal numbers and
    // times of two boots.
    return ReadSmallFile("/proc/sys/kernel/random/boot_id") + " " +
           stat.substr(at, stat.find(' ', at) - at);
}

// Two 32-bit numbers as eight hex digits each, sixteen characters and the terminator. The token
// names this Store in the keeper row, which a process number could not do for two Stores in one
// process.
std::string NewToken() {
    std::random_device device;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", device(), device());
    return text;
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

// Signal 0 sends nothing and only asks whether the process exists; EPERM means it does, under
// another user. Zero and negative numbers would address process groups. The mark then rules out a
// later process that was given the same number.
bool Store::ProcessIsAlive(std::int64_t pid, const std::string& mark) {
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM))
        return false;
    return ProcessMark(pid) == mark;
}

Store::Store(std::string folder, Role role) : folder_(std::move(folder)), token_(NewToken()) {
    // OpenDatabase has already told why it failed. On an unwritable disk the import and the claim
    // are skipped, as both need to write.
    if (!OpenDatabase())
        return;
    if (unwritable_) {
        // Nothing can be kept here: said once, as the window starts.
        Tell(Notice::Kind::CannotKeep, std::strerror(EROFS), DatabasePath());
        return;
    }
    ImportOldFiles();
    if (role == Role::Window)
        Claim();
}

Store::~Store() {
    Release();
}

// The reason comes before the path here, since some callers have no path to give; Notice holds
// them the other way round.
void Store::Tell(Notice::Kind kind, std::string reason, std::string path) {
    notices_.push_back({kind, std::move(path), std::move(reason)});
}

std::vector<Notice> Store::TakeNotices() {
    return std::exchange(notices_, {});
}

// Checks the folder, makes and checks the file through a descriptor, then lets SQLite open it and
// lay down the schema. `movedAside` is true once a broken file has been set aside, so a second
// broken one is reported instead of moved as well.
bool Store::OpenDatabase(bool movedAside) {
    database_.Close();
    const FolderCheck folder = PrepareFolder(folder_);
    if (folder.state == FolderState::Refused) {
        // Said once: nothing is written there for the rest of the run.
        if (!std::exchange(refused_, true))
            Tell(Notice::Kind::FolderRefused, {}, folder_);
        return false;
    }
    if (folder.state == FolderState::Failed) {
        Tell(Notice::Kind::CannotOpen, std::strerror(folder.error), folder_);
        return false;
    }
    // Made here, the player's alone whatever the umask; SQLite gives its log the same mode.
    const std::string path = DatabasePath();
    const int fd = ::open(path.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    struct stat info {};
    if (fd < 0 && errno == EROFS)
        return OpenUnwritable();
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        // Saved at once, because close may change errno.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        Tell(Notice::Kind::CannotOpen, std::strerror(error), path);
        return false;
    }
    const bool ours = S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    // An existing file may be more open than the mode asked for above: 0644 & 077 leaves 044, so
    // it is narrowed to 0600.
    if (ours && (info.st_mode & 077) != 0)
        ::fchmod(fd, 0600);
    ::close(fd);
    if (!ours) {
        if (!std::exchange(refused_, true))
            Tell(Notice::Kind::FolderRefused, {}, path);
        return false;
    }
    // Remembered for StillThere, which compares them with what the path names later.
    device_ = info.st_dev;
    inode_ = info.st_ino;
    Trouble trouble = database_.Open(path);
    if (!trouble)
        trouble = database_.Execute(kSchema);
    if (!trouble)
        return true;
    // A schema statement that fails leaves its BEGIN open. With none open this fails too, which
    // does not matter as the connection closes next.
    static_cast<void>(database_.Execute("ROLLBACK"));
    database_.Close();
    // Only a broken file is set aside; one that is busy, or on a full or failing disk, stays where
    // it is.
    if (trouble.kind == TroubleKind::Broken && !movedAside && MoveAsideFiles(trouble.reason))
        return OpenDatabase(true);
    Tell(Notice::Kind::CannotOpen, trouble.reason, path);
    return false;
}

bool Store::OpenUnwritable() {
    // A disk that cannot be written: what it holds is read, and the first write says why not.
    const std::string path = DatabasePath();
    // Nothing can be created here, so a file that is absent is reported with the disk's own error.
    // lstat shows a link as a link, which fails the regular file test.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        Tell(Notice::Kind::CannotOpen, std::strerror(EROFS), path);
        return false;
    }
    if (const Trouble trouble = database_.OpenUnwritable(path)) {
        Tell(Notice::Kind::CannotOpen, trouble.reason, path);
        return false;
    }
    device_ = info.st_dev;
    inode_ = info.st_ino;
    unwritable_ = true;
    return true;
}

// The connection must be closed first, as both callers do, so that SQLite is not left working on
// renamed files.
bool Store::MoveAsideFiles(const std::string& reason) {
    const std::string path = DatabasePath();
    std::string aside = path + ".bad-" + Stamp();
    struct stat info {};
    // rename would replace an existing file, so taken names are passed over: first the plain
    // stamp, then "-2", "-3" and so on.
    for (int n = 2; ::lstat(aside.c_str(), &info) == 0; ++n)
        aside = path + ".bad-" + Stamp() + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return false;
    // Its log goes with it; the shared memory index is SQLite's own, remade at will.
    static_cast<void>(::rename((path + "-wal").c_str(), (aside + "-wal").c_str()));
    static_cast<void>(::unlink((path + "-shm").c_str()));
    Tell(Notice::Kind::MovedAside, reason, aside);
    // What the old file held no longer counts, so Keep writes the game in progress to the new one.
    written_.reset();
    return true;
}

void Store::MoveAside(const std::string& reason) {
    database_.Close();
    if (!MoveAsideFiles(reason))
        return;
    // The new database has no keeper row from this window. The flag is dropped first and Claim
    // decides afresh, since another window may have claimed the new file already.
    if (OpenDatabase(true) && keeper_) {
        keeper_ = false;
        Claim();
    }
}

// Run before every transaction. A file deleted and made again under the same name has another
// inode, so writes do not go on into a file that no path leads to.
bool Store::StillThere() {
    if (refused_)
        return false;
    struct stat info {};
    if (database_.IsOpen() && ::lstat(DatabasePath().c_str(), &info) == 0 &&
        info.st_dev == device_ && info.st_ino == inode_)
        return true;
    // Removed under the window (the folder or the file), or not opened at the last try: a new
    // one, and the game kept there only if no other window has come to keep its own.
    written_.reset();
    if (!OpenDatabase())
        return false;
    // Claim comes back here through Transaction, but the reopened file now matches and the
    // recursion ends. The claim may be lost on the way while this still returns true, so callers
    // must look at keeper_ again.
    if (keeper_)
        Claim();
    return true;
}

// Runs `work` between BEGIN and COMMIT and rolls back on any trouble. `work` must not begin or end
// a transaction itself.
Trouble Store::Transaction(const std::function<Trouble()>& work) {
    // StillThere tells its reason as a notice, not as a Trouble, so the latest notice still held
    // lends its words.
    if (!StillThere())
        return {TroubleKind::Failing, notices_.empty() ? std::string() : notices_.back().reason};
    // IMMEDIATE takes the write lock at the start, so no other window can write between what
    // `work` reads and what it writes.
    Trouble trouble = database_.Execute("BEGIN IMMEDIATE");
    if (!trouble) {
        trouble = work();
        if (!trouble)
            trouble = database_.Execute("COMMIT");
    }
    if (trouble) {
        // Needed after a failed COMMIT as well, which can leave the transaction open. A broken
        // database is then replaced, but `work` is not run again: the caller still gets the
        // trouble.
        static_cast<void>(database_.Execute("ROLLBACK"));
        if (trouble.kind == TroubleKind::Broken)
            MoveAside(trouble.reason);
    }
    return trouble;
}

void Store::Claim() {
    const Trouble trouble = Transaction([this] {
        Statement read = database_.Prepare("SELECT pid, mark, token FROM keeper WHERE slot = 1");
        const bool someone = read.Step();
        // A living holder with another token keeps its claim; a row with this token, or left by a
        // process that has ended, is taken over below.
        if (someone && read.Text(2) != token_ && ProcessIsAlive(read.Integer(0), read.Text(1))) {
            // Told only when this window held the claim before; finding another keeper at the
            // first try adds no notice here.
            if (keeper_)
                Tell(Notice::Kind::AnotherKeeps, {}, DatabasePath());
            keeper_ = false;
            return read.Failure();
        }
        // Step is also false on an error, and an unread row must not be taken for a free one.
        if (Trouble failed = read.Failure())
            return failed;
        Statement write = database_.Prepare("INSERT OR REPLACE INTO keeper VALUES (1, ?, ?, ?)");
        const std::int64_t pid = ::getpid();
        Trouble written = write.Bind(1, pid).Bind(2, ProcessMark(pid)).Bind(3, token_).Run();
        keeper_ = !written;
        return written;
    });
    // The lambda sets keeper_ before COMMIT, so a commit that fails has to take it back here.
    if (trouble) {
        keeper_ = false;
        Tell(Notice::Kind::CannotKeep, trouble.reason, DatabasePath());
    }
}

// Call inside a transaction, so the answer still holds when the write follows. False without
// trouble means the row is gone or another's; false with trouble means it could not be read.
bool Store::StillKeeper(Trouble& trouble) {
    Statement read = database_.Prepare("SELECT token FROM keeper WHERE slot = 1");
    const bool mine = read.Step() && read.Text(0) == token_;
    trouble = read.Failure();
    return mine;
}

void Store::Release() {
    // keeper_ is tested twice because StillThere may reopen the database and lose the claim to
    // another window.
    if (!keeper_ || !StillThere() || !keeper_)
        return;
    keeper_ = false;
    static_cast<void>(Transaction([this] {
        // Matching the token leaves alone a row that another window has written since.
        return database_.Prepare("DELETE FROM keeper WHERE token = ?").Bind(1, token_).Run();
    }));
}

// Expects the caller to have checked the claim in the same transaction. The table holds a single
// row, slot 1, so DELETE needs no condition and a new game replaces the old.
Trouble Store::WriteKept(const std::optional<saved::SavedGame>& game) {
    if (!game)
        return database_.Prepare("DELETE FROM kept").Run();
    return database_.Prepare("INSERT OR REPLACE INTO kept VALUES (1, ?, ?)")
        .Bind(1, AsRow(game->identity))
        .Bind(2, saved::EncodeSavedGame(*game))
        .Run();
}

std::optional<saved::SavedGame> Store::KeptGame() {
    // On a disk nobody can write, no other window can have kept another game since.
    if (!(keeper_ || unwritable_) || !database_.IsOpen())
        return std::nullopt;
    Statement read = database_.Prepare("SELECT identity, saved FROM kept WHERE slot = 1");
    // No row is an ordinary answer, remembered as "no game kept"; only a failed read is told.
    if (!read.Step()) {
        if (const Trouble trouble = read.Failure())
            Tell(Notice::Kind::KeptGameUnread, trouble.reason);
        else
            written_ = std::optional<saved::SavedGame>();
        return std::nullopt;
    }
    auto decoded = saved::DecodeSavedGame(read.Text(1));
    if (auto* game = std::get_if<saved::SavedGame>(&decoded)) {
        // The identity comes from its own column, with AsRow's cast undone: 18446744073709551615
        // is stored as -1 and read back whole.
        game->identity = static_cast<std::uint64_t>(read.Integer(0));
        written_ = *game;
        // A won game is never resumed.
        if (game->kiroku.size() >= saved::kWonRecordDigits)
            return std::nullopt;
        return *game;
    }
    // The row is left as it is, and written_ is not set from it.
    Tell(Notice::Kind::KeptGameUnread, std::get<saved::DecodeError>(decoded).problem);
    return std::nullopt;
}

bool Store::Keep(const std::optional<saved::SavedGame>& inProgress) {
    // A window without the claim has nothing to keep and reports success; a game equal to the last
    // one written costs no transaction.
    if (!keeper_ || written_ == inProgress)
        return true;
    bool lost = false;
    const Trouble trouble = Transaction([&] {
        Trouble failed;
        if (!StillKeeper(failed)) {
            // Set only when the row was read and is not this window's. The lambda then returns no
            // trouble, so the transaction ends without a write and the loss is handled below,
            // apart from real failures.
            lost = !failed;
            return failed;
        }
        return WriteKept(inProgress);
    });
    if (lost) {
        keeper_ = false;
        Tell(Notice::Kind::AnotherKeeps, {}, DatabasePath());
        return false;
    }
    if (trouble) {
        Tell(Notice::Kind::CannotKeep, trouble.reason, DatabasePath());
        return false;
    }
    // Reached only after the commit, so a game that failed to be written still differs from
    // written_ and is tried again at the next call.
    written_ = inProgress;
    return true;
}

} // namespace store
