// What the program's files promise against a folder that works against them and against kills:
// a link in the folder is never followed, a write cut short by a kill leaves nothing behind,
// each message gives its own reason, the window never waits on the disk, and no kill counts a
// game twice.
#include "shell/files/DiskQueue.h"
#include "shell/files/GameFiles.h"
#include "shell/window/MainWindow.h"
#include "tests/shell/FilesFixture.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>

using namespace files_fixture;

namespace {

// Takes the pair the hint shows with two clicks on the view, as a player does.
void TakeHintedPair(shell::MainWindow& window) {
    ui::TForm1& form = window.Form();
    QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 10000);
    const std::size_t before = form.state.kiroku.size();
    window.MenuAction("N8")->trigger();
    std::vector<QPoint> marked;
    for (int row = 0; row < game::kGridRows; ++row)
        for (int column = 0; column < form.state.ColumnCount(); ++column)
            if (form.state.trm[column][row] == game::kMarked)
                marked.push_back({20 + 71 * column + 35, 20 + form.table.tatey * row + 5});
    QCOMPARE(marked.size(), std::size_t{2});
    for (const QPoint& point : marked)
        QTest::mouseClick(window.View(), Qt::LeftButton, {}, point);
    QCOMPARE(form.state.kiroku.size(), before + 4);
    QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 10000);
}

shell::StartOptions Deal12345() {
    shell::StartOptions options;
    options.deal = 12345;
    options.game = game::GameKind::Tamore;
    return options;
}

// The history's lines for deal 12345.
int LinesOfDeal12345(const QString& directory) {
    int lines = 0;
    for (const QByteArray& line : Contents(directory + "/history").split('\n'))
        if (line.contains(" tamore 12345 "))
            ++lines;
    return lines;
}

} // namespace

class FilePromisesTest : public QObject {
    Q_OBJECT

private slots:
    void linksInTheFolderAreNeverFollowed() {
        QTemporaryDir state;
        const QString directory = state.path() + "/tamore";
        QVERIFY(QDir().mkpath(directory));
        const QString outside = state.path() + "/outside";
        Write(outside, "the player's own file\n");
        QVERIFY(QFile::link(outside, directory + "/game"));
        QVERIFY(QFile::link(state.path() + "/made-outside", directory + "/history"));

        shell::GameFiles files(directory);
        QVERIFY(files.KeepsTheGame());
        // A history that is a link is neither appended to nor made at the other end.
        QVERIFY(!files.AppendHistory(
            {"2026-12-16T15:48:45Z", game::GameKind::Tamore, 5, 26, true, {}}));
        QVERIFY(files.TakeWarning().contains(Text("通常のファイルではありません")));
        QVERIFY(!QFileInfo::exists(state.path() + "/made-outside"));
        // A game that is a link is written as a file of its own in the link's place.
        files.KeepGame(OnePairOut());
        QVERIFY(!QFileInfo(directory + "/game").isSymLink());
        QCOMPARE(Contents(directory + "/game"),
                 QByteArray::fromStdString(saved::EncodeSavedGame(OnePairOut())));
        QCOMPARE(Contents(outside), QByteArray("the player's own file\n"));

        // Read, a link is a bad file, set aside as one; what it points to is untouched.
        QVERIFY(QFile::remove(directory + "/game"));
        QVERIFY(QFile::link(outside, directory + "/game"));
        QVERIFY(!files.LoadGame());
        QVERIFY(files.TakeWarning().contains(Text("通常のファイルではありません")));
        const QStringList aside = Named(directory, "game.bad-");
        QCOMPARE(aside.size(), 1);
        QVERIFY(QFileInfo(directory + "/" + aside.first()).isSymLink());
        QCOMPARE(Contents(outside), QByteArray("the player's own file\n"));
        QVERIFY(files.LoadHistory().games.empty());
        QVERIFY(!QFileInfo::exists(state.path() + "/made-outside"));
    }

    void aWriteCutShortByAKillLeavesNothingBehind() {
        QTemporaryDir state;
        const QString directory = state.path() + "/tamore";
        const QByteArray saved = KeepOnePairOut(directory);
        auto plant = [&] {
            Write(directory + "/game.new-a1b2c3", "tamore saved game 1\ngame tam");
            QDir().mkpath(directory + "/game.new-folder");
        };
        plant();
        {
            shell::GameFiles files(directory);
            QVERIFY(files.KeepsTheGame());
            // Only our own regular files go; the game stays as it was.
            QCOMPARE(Named(directory, "game.new-"), QStringList({"game.new-folder"}));
            QCOMPARE(Contents(directory + "/game"), saved);
            // A window without the lock touches none of the holder's files.
            plant();
            shell::GameFiles second(directory);
            QVERIFY(!second.KeepsTheGame());
            QCOMPARE(Named(directory, "game.new-"),
                     QStringList({"game.new-a1b2c3", "game.new-folder"}));
        }
    }

    void aProblemWithTheHistoryHidesNoLaterProblemWithTheGame() {
        QTemporaryDir state;
        shell::GameFiles files(state.path());
        QVERIFY(QDir().mkpath(state.path() + "/history"));
        QVERIFY(QDir().mkpath(state.path() + "/game/inside"));
        QVERIFY(!files.AppendHistory(
            {"2026-12-16T15:48:45Z", game::GameKind::Tamore, 5, 26, true, {}}));
        files.KeepGame(OnePairOut());
        const QString warning = files.TakeWarning();
        QVERIFY2(warning.contains(Text("成績を保存できません")), qPrintable(warning));
        QVERIFY2(warning.contains(Text("ゲームを保存できません")), qPrintable(warning));
        QVERIFY2(warning.contains(QString::fromLocal8Bit(std::strerror(EISDIR))) ||
                     warning.contains(QString::fromLocal8Bit(std::strerror(ENOTEMPTY))),
                 qPrintable(warning));
        QCOMPARE(Named(state.path(), "game.new-"), QStringList());
    }

    void theDiskQueueKeepsOrderAndOnlyTheNewestGameWrite() {
        std::vector<std::string> done;
        std::promise<void> open;
        {
            shell::DiskQueue disk;
            disk.Run([gate = open.get_future().share()] { gate.wait(); });
            disk.RunNewest([&] { done.push_back("game 1"); });
            disk.RunNewest([&] { done.push_back("game 2"); });
            disk.Run([&] { done.push_back("history"); });
            disk.RunNewest([&] { done.push_back("game 3"); });
            disk.RunNewest([&] { done.push_back("game 4"); });
            open.set_value();
            disk.Drain();
            QCOMPARE(done, (std::vector<std::string>{"game 2", "history", "game 4"}));
            // Jobs still waiting when it goes are done first.
            disk.Run([&] { done.push_back("last"); });
        }
        QCOMPARE(done.back(), std::string("last"));
    }

    void theWindowNeverWaitsOnTheDisk() {
        QTemporaryDir state;
        const QString directory = state.path() + "/tamore";
        shell::MainWindow window(Deal12345(), directory);
        window.show();
        TakeHintedPair(window);
        QTRY_VERIFY(Contents(directory + "/game").contains("most-pairs 1\n"));
        const QByteArray before = Contents(directory + "/game");

        // The disk held up: the window plays on, and a lost game is recorded later.
        std::promise<void> open;
        window.Disk().Run([gate = open.get_future().share()] { gate.wait(); });
        TakeHintedPair(window);
        window.MenuAction("N2")->trigger();
        QVERIFY(window.Form().Panel1.Visible);
        QCOMPARE(Contents(directory + "/game"), before);
        QCOMPARE(LinesOfDeal12345(directory), 0);

        open.set_value();
        window.Disk().Drain();
        QVERIFY(!QFileInfo::exists(directory + "/game"));
        QCOMPARE(LinesOfDeal12345(directory), 1);
        // Asked off the window's thread whether the deal could have been won.
        const QByteArray history = Contents(directory + "/history");
        QVERIFY2(history.contains(" 2 lost winnable\n") ||
                     history.contains(" 2 lost not-winnable\n") ||
                     history.contains(" 2 lost unknown\n"),
                 history.constData());
    }

    // The files as a kill finds them between any two of the disk's jobs: the game taken up again
    // from there and ended once more never adds a second line.
    void noKillCountsAGameTwice() {
        QTemporaryDir state;
        const QString directory = state.path() + "/tamore";
        std::vector<std::pair<QByteArray, QByteArray>> moments;
        std::mutex momentsMutex;
        {
            shell::MainWindow window(Deal12345(), directory);
            window.show();
            TakeHintedPair(window);
            window.Disk().Drain();
            window.Disk().afterEachJob = [&] {
                std::lock_guard lock(momentsMutex);
                moments.emplace_back(Contents(directory + "/game"),
                                     Contents(directory + "/history"));
            };
            window.MenuAction("N2")->trigger();
            window.Disk().Drain();
            window.Disk().afterEachJob = nullptr;
        }
        QCOMPARE(LinesOfDeal12345(directory), 1);
        int counted = 0;
        for (const auto& [game, history] : moments) {
            QTemporaryDir again;
            Write(again.path() + "/history", history);
            if (!game.isEmpty())
                Write(again.path() + "/game", game);
            {
                shell::MainWindow window({}, again.path());
                window.MenuAction("N2")->trigger();
                window.Disk().Drain();
            }
            const int lines = LinesOfDeal12345(again.path());
            QVERIFY2(lines <= 1, game.constData());
            counted += lines;
        }
        // Counted in the game, the history's line, the removal: a kill could find each.
        QVERIFY(moments.size() >= 3);
        QVERIFY(counted >= static_cast<int>(moments.size()) - 1);
    }
};

QTEST_MAIN(FilePromisesTest)
#include "FilePromisesTest.moc"
