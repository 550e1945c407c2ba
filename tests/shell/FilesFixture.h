// What the tests of the program's store share: reading and writing files, the database's kept
// game and record, a saved game to keep, message boxes answered, and small file systems of
// their own.
#pragma once

#include "saved/SavedGame.h"
#include "store/Store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <sqlite3.h>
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

inline std::string Bytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The kept game's text in the database of `directory`, as a kill would find it; empty when none.
// On a disk that cannot be written, the database is read as it lies.
inline QByteArray KeptText(const QString& directory) {
    QByteArray text;
    for (const std::string& name : {Bytes(directory + "/tamore.db"),
                                    "file:" + Bytes(directory + "/tamore.db") + "?immutable=1"}) {
        sqlite3* db = nullptr;
        sqlite3_stmt* read = nullptr;
        const bool opened =
            sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK;
        const bool prepared = opened && sqlite3_prepare_v2(db, "SELECT saved FROM kept", -1, &read,
                                                           nullptr) == SQLITE_OK;
        if (prepared && sqlite3_step(read) == SQLITE_ROW)
            text = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
        sqlite3_finalize(read);
        sqlite3_close(db);
        if (prepared)
            break;
    }
    return text;
}

// Every recorded game of `directory`, oldest first, as `tamore --history` reads them.
inline std::vector<record::FinishedGame> Recorded(const QString& directory) {
    store::Store reader(Bytes(directory), store::Store::Role::Reader);
    std::vector<record::FinishedGame> games;
    reader.EachGame([&](const record::FinishedGame& game) { games.push_back(game); });
    return games;
}

inline int RecordedOfDeal(const QString& directory, game::DealNumber deal) {
    int count = 0;
    for (const record::FinishedGame& game : Recorded(directory))
        count += game.deal == deal;
    return count;
}

// Keeps OnePairOut() in `directory` as a window would, and gives the kept text.
inline QByteArray KeepOnePairOut(const QString& directory) {
    {
        store::Store kept(Bytes(directory));
        saved::SavedGame game = OnePairOut();
        game.identity = 99;
        kept.Keep(game);
    }
    return KeptText(directory);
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
