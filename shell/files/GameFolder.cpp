// The folder's own work for GameFiles: opening it again when it went, reading a file with a cap
// and its checks, writing a whole file beside the old one and renaming it into place, names to
// move a file aside under, and what a kill between a write and its rename left. Every file is
// opened relative to the folder's descriptor, never through a link.
#include "shell/files/FileCalls.h"
#include "shell/files/GameFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <dirent.h>
#include <fcntl.h>
#include <random>

namespace shell {

using files::ErrorText;
using files::IsOurRegularFile;
using files::WriteAll;

namespace {

// A new game file is written under this prefix and renamed into place.
constexpr char kNewGamePrefix[] = "game.new-";

QString Stamp() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

} // namespace

bool GameFiles::OpenDirectory() {
    struct stat info {};
    if (directoryFd_ >= 0 && ::fstat(directoryFd_, &info) == 0 && info.st_nlink > 0)
        return true;
    if (directoryFd_ >= 0)
        ::close(std::exchange(directoryFd_, -1));
    if (!QDir(directory_).exists()) {
        if (!QDir().mkpath(directory_))
            return false;
        // The state directory is the player's own.
        QFile::setPermissions(directory_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The folder itself may be a link the player made; what is inside it is never followed.
    directoryFd_ =
        ::open(QFile::encodeName(directory_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return directoryFd_ >= 0;
}

void GameFiles::SyncDirectory() const {
    ::fsync(directoryFd_);
}

void GameFiles::RemoveLeftovers() {
    // Only the lock's holder writes the game, and this window holds it now: every new game
    // file in the folder is an earlier holder's, cut short.
    const int listFd = ::dup(directoryFd_);
    DIR* list = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!list) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    bool removed = false;
    while (const dirent* entry = ::readdir(list)) {
        struct stat info {};
        if (std::strncmp(entry->d_name, kNewGamePrefix, sizeof kNewGamePrefix - 1) == 0 &&
            ::fstatat(directoryFd_, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            IsOurRegularFile(info) && ::unlinkat(directoryFd_, entry->d_name, 0) == 0)
            removed = true;
    }
    ::closedir(list);
    if (removed)
        SyncDirectory();
}

GameFiles::Read GameFiles::ReadFile(const char* name, qint64 cap, QByteArray& contents,
                                    QString& problem) {
    if (directoryFd_ < 0)
        return Read::Missing;
    // Non-blocking, so that a pipe in the file's place cannot hold the program.
    const int fd =
        ::openat(directoryFd_, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return Read::Missing;
        problem = error == ELOOP
                      ? QCoreApplication::translate("Files", "通常のファイルではありません")
                      : QCoreApplication::translate("Files", "ファイルを開けません: %1")
                            .arg(ErrorText(error));
        return Read::Bad;
    }
    struct stat info {};
    Read result = Read::Ok;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = QCoreApplication::translate("Files", "通常のファイルではありません");
        result = Read::Bad;
    } else if (info.st_size > cap) {
        problem = QCoreApplication::translate("Files", "ファイルが大きすぎます");
        result = Read::Bad;
    } else {
        contents.resize(static_cast<qsizetype>(info.st_size));
        qsizetype got = 0;
        int error = 0;
        while (got < contents.size()) {
            const ssize_t n =
                ::read(fd, contents.data() + got, static_cast<std::size_t>(contents.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = errno;
            if (n <= 0)
                break;
            got += n;
        }
        if (got != contents.size()) {
            problem = error != 0 ? QCoreApplication::translate("Files", "ファイルを読めません: %1")
                                       .arg(ErrorText(error))
                                 : QCoreApplication::translate(
                                       "Files", "読んでいる間にファイルが短くなりました");
            result = Read::Bad;
        }
    }
    ::close(fd);
    return result;
}

bool GameFiles::WriteWhole(const char* name, const std::string& text, QString& why) {
    if (!OpenDirectory()) {
        why = ErrorText(errno);
        return false;
    }
    // A fresh name of our prefix, created here and now (O_EXCL never follows a link).
    static thread_local std::mt19937 random{std::random_device{}()};
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = QByteArray(kNewGamePrefix) + QByteArray::number(random(), 36);
        fd = ::openat(directoryFd_, temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        why = ErrorText(errno);
        return false;
    }
    std::size_t done = 0;
    int error = WriteAll(fd, text.data(), text.size(), done);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The rename replaces a link in the file's place, never what it points to.
    if (error == 0 && ::renameat(directoryFd_, temporary.constData(), directoryFd_, name) != 0)
        error = errno;
    if (error != 0) {
        why = ErrorText(error);
        ::unlinkat(directoryFd_, temporary.constData(), 0);
        return false;
    }
    // Without this, a power cut could bring back the folder's old list of names, and the old
    // game with it.
    SyncDirectory();
    return true;
}

QByteArray GameFiles::AsideName(const char* name, const char* tag) const {
    const QByteArray stem = QByteArray(name) + "." + tag + "-" + Stamp().toLatin1();
    QByteArray aside = stem;
    struct stat info {};
    for (int n = 2; ::fstatat(directoryFd_, aside.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
         ++n)
        aside = stem + "-" + QByteArray::number(n);
    return aside;
}

} // namespace shell
