// What the tests of the program's files share: reading and writing files, a saved game to keep,
// message boxes answered, and small file systems of their own.
#pragma once

#include "saved/SavedGame.h"
#include "shell/files/GameFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <unistd.h>

namespace files_fixture {

inline QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Write(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// The files a folder holds whose names start with `prefix`.
inline QStringList Named(const QString& directory, const QString& prefix) {
    return QDir(directory).entryList({prefix + "*"}, QDir::AllEntries | QDir::System);
}

// A game of タモレ, deal 12345, four rows, with the first pair the hint finds taken.
inline saved::SavedGame OnePairOut() {
    game::GameState state;
    state.NewGame(12345);
    state.game = game::GameKind::Tamore;
    state.dan = 4;
    state.FindHint();
    const auto pair = state.FindMarkedPair();
    state.ClearMarks();
    state.RemovePair(*pair);
    return saved::SaveOf(state, {.mostPairs = 1});
}

// Keeps OnePairOut() in `directory` as a window would, and gives the file's contents.
inline QByteArray KeepOnePairOut(const QString& directory) {
    shell::GameFiles kept(directory);
    kept.KeepGame(OnePairOut());
    return Contents(kept.GamePath());
}

// Answers every message box with its default button, noting its text.
class BoxAnswerer : public QObject {
public:
    QStringList texts;
    BoxAnswerer() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

inline bool Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

// A small file system of our own, mounted for one test; its path is empty when this machine
// does not let the test mount one.
struct SmallDisk {
    QString path;
    SmallDisk(const QString& at, const QString& options) {
        if (::geteuid() == 0 && Run("mount", {"-t", "tmpfs", "-o", options, "tamore-test", at}))
            path = at;
    }
    ~SmallDisk() {
        if (!path.isEmpty())
            Run("umount", {path});
    }
};

} // namespace files_fixture
