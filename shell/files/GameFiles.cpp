// What the files hold: the game in progress, the history's whole-line appends, the lock that
// tells the first window of the game from the others, and the warnings told once each. The
// folder's own reading and writing is in GameFolder.cpp.
#include "shell/files/GameFiles.h"

#include "shell/files/FileCalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

using files::ErrorText;
using files::IsOurRegularFile;
using files::WriteAll;

namespace {

// A history of this size would hold some hundred thousand games.
constexpr qint64 kHistoryMaxBytes = 16 * 1024 * 1024;

constexpr char kGameName[] = "game";
constexpr char kHistoryName[] = "history";
constexpr char kLockName[] = "game.lock";

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString GameFiles::DefaultDirectory() {
    // Relative values are invalid and are ignored.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = !state.isEmpty() && QDir::isAbsolutePath(state)
                             ? state
                             : QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/tamore");
}

GameFiles::GameFiles(QString directory) : directory_(std::move(directory)) {
    if (!OpenDirectory()) {
        // Nothing can be written: the saved game is read all the same, and kept as it is.
        keepsTheGame_ = true;
        return;
    }
    // Only a lock that is ours and held lets the window keep the game: a lock it cannot take
    // (a folder, a link, another user's file) would let two windows write one game.
    const QString lock = directory_ + QStringLiteral("/") + QString::fromLatin1(kLockName);
    lockFd_ = ::openat(directoryFd_, kLockName,
                       O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (lockFd_ < 0 && errno == EROFS) {
        // A home no window can write: the saved game is read all the same and kept as it is,
        // and the first write that fails says so.
        keepsTheGame_ = true;
        return;
    }
    if (lockFd_ < 0) {
        CannotKeepTheGame(lock, ErrorText(errno));
        return;
    }
    struct stat info {};
    if (::fstat(lockFd_, &info) != 0 || !IsOurRegularFile(info)) {
        CannotKeepTheGame(lock, QCoreApplication::translate(
                                    "Files", "このユーザーの通常のファイルではありません"));
        return;
    }
    // The kernel lets the lock go when the program ends in any way, a kill included. Held by
    // another window, it is that window's game: this one plays without keeping its own.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        keepsTheGame_ = true;
        RemoveLeftovers();
    } else if (errno != EWOULDBLOCK) {
        CannotKeepTheGame(lock, ErrorText(errno));
    }
}

GameFiles::~GameFiles() {
    if (lockFd_ >= 0)
        ::close(lockFd_);
    if (directoryFd_ >= 0)
        ::close(directoryFd_);
}

QString GameFiles::GamePath() const {
    return directory_ + QStringLiteral("/") + QString::fromLatin1(kGameName);
}

QString GameFiles::HistoryPath() const {
    return directory_ + QStringLiteral("/") + QString::fromLatin1(kHistoryName);
}

bool GameFiles::MoveAside(const char* name, const QString& whatWasKept) {
    const QByteArray aside = AsideName(name, "bad");
    if (::renameat(directoryFd_, name, directoryFd_, aside.constData()) != 0)
        return false;
    SyncDirectory();
    Warn(whatWasKept.arg(directory_ + QStringLiteral("/") + QString::fromLatin1(aside)));
    return true;
}

std::optional<saved::SavedGame> GameFiles::LoadGame() {
    std::lock_guard lock(mutex_);
    QByteArray contents;
    QString problem;
    const Read read = ReadFile(kGameName, saved::kSavedGameMaxBytes, contents, problem);
    if (read == Read::Missing)
        return std::nullopt;
    if (read == Read::Ok) {
        auto decoded = saved::DecodeSavedGame(
            std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
        if (auto* saved = std::get_if<saved::SavedGame>(&decoded)) {
            written_ = *saved;
            return *saved;
        }
        problem = Utf8(std::get<saved::DecodeError>(decoded).problem);
    }
    Warn(QCoreApplication::translate(
             "Files", "保存されていたゲームを読めませんでした（%1）。新しいゲームを始めます。")
             .arg(problem));
    if (!keepsTheGame_ ||
        !MoveAside(kGameName,
                   QCoreApplication::translate("Files", "元のファイルは %1 として残しました。")))
        gameFileBlocked_ = true;
    return std::nullopt;
}

void GameFiles::KeepGame(const std::optional<saved::SavedGame>& inProgress) {
    std::lock_guard lock(mutex_);
    if (!keepsTheGame_ || gameFileBlocked_)
        return;
    if (!inProgress) {
        if (written_) {
            if (!OpenDirectory())
                CannotWriteGame(ErrorText(errno));
            else if (::unlinkat(directoryFd_, kGameName, 0) != 0 && errno != ENOENT)
                CannotWriteGame(
                    QCoreApplication::translate("Files", "消せません: %1").arg(ErrorText(errno)));
            else
                SyncDirectory();
        }
        written_.reset();
        return;
    }
    // Asked after every event, animation frames included: the text is made only for a change.
    if (inProgress == written_)
        return;
    QString why;
    if (!WriteWhole(kGameName, saved::EncodeSavedGame(*inProgress), why)) {
        CannotWriteGame(why);
        return;
    }
    written_ = inProgress;
}

bool GameFiles::AppendHistory(const record::FinishedGame& finished) {
    std::lock_guard lock(mutex_);
    std::string line = record::EncodeHistoryLine(finished) + "\n";
    const int fd =
        OpenDirectory()
            ? ::openat(directoryFd_, kHistoryName,
                       O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW,
                       0644)
            : -1;
    if (fd < 0) {
        CannotWriteHistory(
            errno == ELOOP ? QCoreApplication::translate("Files", "通常のファイルではありません")
                           : ErrorText(errno));
        return false;
    }
    struct stat info {};
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    // Another window's append waits for this one to end, and the reverse: taking back a line
    // below never meets a line of theirs.
    if (error == 0 && ::flock(fd, LOCK_EX) != 0)
        error = errno;
    // A line cut short by a crash is closed first, so the new one stands on its own.
    const off_t size = error == 0 ? ::lseek(fd, 0, SEEK_END) : 0;
    char last = '\n';
    if (error == 0 && size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n')
        line.insert(line.begin(), '\n');
    // One write of the whole line: appends from two windows never interleave.
    std::size_t done = 0;
    if (error == 0)
        error = WriteAll(fd, line.data(), line.size(), done);
    if (error != 0 && done > 0) {
        // A line the disk had no room for is taken back whole: from where this write began,
        // known from where it ended.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (end >= static_cast<off_t>(done))
            static_cast<void>(::ftruncate(fd, end - static_cast<off_t>(done)));
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    if (error != 0)
        CannotWriteHistory(
            error == EINVAL ? QCoreApplication::translate("Files", "通常のファイルではありません")
                            : ErrorText(error));
    return error == 0;
}

record::HistoryReading GameFiles::LoadHistory() {
    std::lock_guard lock(mutex_);
    QByteArray contents;
    QString problem;
    const Read read = ReadFile(kHistoryName, kHistoryMaxBytes, contents, problem);
    if (read == Read::Ok)
        return record::ReadHistory(
            std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
    if (read == Read::Bad) {
        Warn(QCoreApplication::translate("Files", "成績の記録を読めませんでした（%1）。")
                 .arg(problem));
        MoveAside(kHistoryName, QCoreApplication::translate(
                                    "Files", "元の記録のファイルは %1 として残しました。"));
    }
    return {};
}

std::optional<QString> GameFiles::ClearHistory() {
    std::lock_guard lock(mutex_);
    if (!OpenDirectory())
        return ErrorText(errno);
    const QByteArray aside = AsideName(kHistoryName, "cleared");
    if (::renameat(directoryFd_, kHistoryName, directoryFd_, aside.constData()) != 0) {
        if (errno == ENOENT)
            return std::nullopt; // nothing recorded yet
        return ErrorText(errno);
    }
    SyncDirectory();
    return std::nullopt;
}

void GameFiles::CannotKeepTheGame(const QString& lock, const QString& why) {
    keepsTheGame_ = false;
    Warn(QCoreApplication::translate("Files",
                                     "ゲームを保存できません（%1: %2）。このまま遊べますが、"
                                     "閉じるとゲームは残りません。")
             .arg(lock, why));
}

void GameFiles::CannotWriteGame(const QString& why) {
    if (std::exchange(toldCannotWriteGame_, true))
        return;
    Warn(QCoreApplication::translate("Files",
                                     "ゲームを保存できません（%1: %2）。このまま遊べますが、"
                                     "閉じるとゲームは残りません。")
             .arg(GamePath(), why));
}

void GameFiles::CannotWriteHistory(const QString& why) {
    if (std::exchange(toldCannotWriteHistory_, true))
        return;
    Warn(QCoreApplication::translate("Files", "成績を保存できません（%1: %2）。このまま遊べますが、"
                                              "このゲームは成績に数えられません。")
             .arg(HistoryPath(), why));
}

void GameFiles::Warn(const QString& text) {
    std::lock_guard lock(warningMutex_);
    warning_ += warning_.isEmpty() ? text : QStringLiteral("\n") + text;
}

bool GameFiles::HasWarning() const {
    std::lock_guard lock(warningMutex_);
    return !warning_.isEmpty();
}

QString GameFiles::TakeWarning() {
    std::lock_guard lock(warningMutex_);
    return std::exchange(warning_, {});
}

} // namespace shell
