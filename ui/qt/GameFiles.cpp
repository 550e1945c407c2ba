// Reading with caps and checks, writing whole files by rename and whole-line appends, and a lock
// that tells the first window of the game from the others.
#include "ui/qt/GameFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

// A history of this size would hold some hundred thousand games.
constexpr qint64 kHistoryMaxBytes = 16 * 1024 * 1024;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes a whole new file beside the old one and renames it into its place, so that a reader
// sees the old file or the new one, never a part. (QSaveFile of Qt 6.4 commits an empty file
// when the disk is full, so every step here is checked.)
bool WriteWhole(const QString& path, const std::string& text, QString& why) {
    QByteArray temporary = QFile::encodeName(path) + ".new-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        why = SystemError();
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bool ok = done == text.size() && ::fsync(fd) == 0;
    if (!ok)
        why = SystemError();
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) {
        if (why.isEmpty())
            why = SystemError();
        ::unlink(temporary.constData());
    }
    return ok;
}

QString Stamp() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// PATH.TAG-DATE, or with -2, -3 … when that is taken: a name beside the file that no earlier
// one has.
QString AsideName(const QString& path, const QString& tag) {
    const QString stem = path + QStringLiteral(".") + tag + QStringLiteral("-") + Stamp();
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + QStringLiteral("-%1").arg(n);
    return aside;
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
    if (!EnsureDirectory()) {
        // Nothing can be written: the saved game is read all the same, and kept as it is.
        keepsTheGame_ = true;
        return;
    }
    // Only a lock that is ours and held lets the window keep the game: a lock it cannot take
    // (a folder, a link, another user's file) would let two windows write one game.
    const QString lock = directory_ + QStringLiteral("/game.lock");
    lockFd_ = ::open(QFile::encodeName(lock).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat info {};
    if (lockFd_ < 0 && errno == EROFS) {
        // A home no window can write: the saved game is read all the same and kept as it is,
        // and the first write that fails says so.
        keepsTheGame_ = true;
        return;
    }
    if (lockFd_ < 0) {
        CannotKeepTheGame(lock, SystemError());
        return;
    }
    if (::fstat(lockFd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        CannotKeepTheGame(lock, QStringLiteral("このユーザーの通常のファイルではありません"));
        return;
    }
    // The kernel lets the lock go when the program ends in any way, a kill included. Held by
    // another window, it is that window's game: this one plays without keeping its own.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0)
        keepsTheGame_ = true;
    else if (errno != EWOULDBLOCK)
        CannotKeepTheGame(lock, SystemError());
}

void GameFiles::CannotKeepTheGame(const QString& lock, const QString& why) {
    keepsTheGame_ = false;
    Warn(QStringLiteral("ゲームを保存できません（%1: %2）。このまま遊べますが、"
                        "閉じるとゲームは残りません。")
             .arg(lock, why));
}

GameFiles::~GameFiles() {
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

QString GameFiles::GamePath() const {
    return directory_ + QStringLiteral("/game");
}

QString GameFiles::HistoryPath() const {
    return directory_ + QStringLiteral("/history");
}

bool GameFiles::EnsureDirectory() {
    QDir dir(directory_);
    if (dir.exists())
        return true;
    if (!QDir().mkpath(directory_))
        return false;
    // The state directory is the player's own.
    QFile::setPermissions(directory_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

GameFiles::Read GameFiles::ReadFile(const QString& path, qint64 cap, QByteArray& contents,
                                    QString& problem) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a pipe in the file's place cannot hold the program.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return Read::Missing;
        problem = QStringLiteral("ファイルを開けません: ") + SystemError();
        return Read::Bad;
    }
    struct stat info {};
    Read result = Read::Ok;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = QStringLiteral("通常のファイルではありません");
        result = Read::Bad;
    } else if (info.st_size > cap) {
        problem = QStringLiteral("ファイルが大きすぎます");
        result = Read::Bad;
    } else {
        contents.resize(static_cast<qsizetype>(info.st_size));
        qsizetype got = 0;
        while (got < contents.size()) {
            const ssize_t n =
                ::read(fd, contents.data() + got, static_cast<std::size_t>(contents.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        if (got != contents.size()) {
            problem = QStringLiteral("ファイルを読めません: ") + SystemError();
            result = Read::Bad;
        }
    }
    ::close(fd);
    return result;
}

bool GameFiles::MoveAside(const QString& path, const QString& kind) {
    const QString aside = AsideName(path, QStringLiteral("bad"));
    if (!QFile::rename(path, aside))
        return false;
    Warn(QStringLiteral("%1のファイルは %2 として残しました。").arg(kind, aside));
    return true;
}

std::optional<game::SavedGame> GameFiles::LoadGame() {
    QByteArray contents;
    QString problem;
    const Read read = ReadFile(GamePath(), game::kSavedGameMaxBytes, contents, problem);
    if (read == Read::Missing)
        return std::nullopt;
    if (read == Read::Ok) {
        auto decoded = game::DecodeSavedGame(
            std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
        if (auto* saved = std::get_if<game::SavedGame>(&decoded)) {
            written_ = *saved;
            return *saved;
        }
        problem = Utf8(std::get<game::DecodeError>(decoded).problem);
    }
    Warn(QStringLiteral("保存されていたゲームを読めませんでした（%1）。新しいゲームを始めます。")
             .arg(problem));
    if (!keepsTheGame_ || !MoveAside(GamePath(), QStringLiteral("元")))
        gameFileBlocked_ = true;
    return std::nullopt;
}

void GameFiles::KeepGame(const std::optional<game::SavedGame>& inProgress) {
    if (!keepsTheGame_ || gameFileBlocked_)
        return;
    if (!inProgress) {
        if (written_ && QFile::exists(GamePath()) && !QFile::remove(GamePath()))
            CannotWrite(GamePath(), QStringLiteral("消せません"));
        written_.reset();
        return;
    }
    // Asked after every event, animation frames included: the text is made only for a change.
    if (inProgress == written_)
        return;
    const std::string text = game::EncodeSavedGame(*inProgress);
    QString why;
    if (!EnsureDirectory() || !WriteWhole(GamePath(), text, why)) {
        CannotWrite(GamePath(), why.isEmpty() ? SystemError() : why);
        return;
    }
    written_ = inProgress;
}

bool GameFiles::AppendHistory(const ui::FinishedGame& finished) {
    std::string line = ui::EncodeHistoryLine(finished) + "\n";
    const QByteArray name = QFile::encodeName(HistoryPath());
    const int fd =
        EnsureDirectory()
            ? ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644)
            : -1;
    if (fd < 0) {
        CannotWrite(HistoryPath(), SystemError());
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // A line cut short by a crash is closed first, so the new one stands on its own.
    char last = '\n';
    if (ok && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n')
        line.insert(line.begin(), '\n');
    // One write of the whole line: appends from two windows never interleave.
    const ssize_t wrote = ok ? ::write(fd, line.data(), line.size()) : -1;
    const QString why = SystemError();
    // A line the disk had no room for is taken back whole.
    if (ok && wrote != static_cast<ssize_t>(line.size()) && wrote > 0)
        static_cast<void>(::ftruncate(fd, info.st_size));
    ok = ok && wrote == static_cast<ssize_t>(line.size());
    ::close(fd);
    if (!ok)
        CannotWrite(HistoryPath(), why);
    return ok;
}

ui::HistoryReading GameFiles::LoadHistory() {
    QByteArray contents;
    QString problem;
    const Read read = ReadFile(HistoryPath(), kHistoryMaxBytes, contents, problem);
    if (read == Read::Ok)
        return ui::ReadHistory(
            std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
    if (read == Read::Bad) {
        Warn(QStringLiteral("成績の記録を読めませんでした（%1）。").arg(problem));
        MoveAside(HistoryPath(), QStringLiteral("元の記録"));
    }
    return {};
}

bool GameFiles::ClearHistory() {
    if (!QFile::exists(HistoryPath()))
        return true;
    if (!QFile::rename(HistoryPath(), AsideName(HistoryPath(), QStringLiteral("cleared")))) {
        CannotWrite(HistoryPath(), QStringLiteral("名前を変えられません"));
        return false;
    }
    return true;
}

void GameFiles::CannotWrite(const QString& path, const QString& why) {
    if (toldCannotWrite_)
        return;
    toldCannotWrite_ = true;
    Warn(QStringLiteral("ゲームと成績を保存できません（%1: %2）。このまま遊べますが、"
                        "閉じるとゲームは残りません。")
             .arg(path, why));
}

void GameFiles::Warn(const QString& text) {
    warning_ += warning_.isEmpty() ? text : QStringLiteral("\n") + text;
}

QString GameFiles::TakeWarning() {
    return std::exchange(warning_, {});
}

} // namespace shell
