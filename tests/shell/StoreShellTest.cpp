// The store as the window uses it: the game comes back in the next window, a broken database
// is moved aside and told once, the old files come in, a second window's games count while
// only the first keeps its game, the record's window opens when the disk's thread answers, a
// full disk keeps the earlier game and tells every game it could not record, a folder removed
// under the window counts no game twice, and no kill between two of the disk's jobs does.
#include "saved/SavedGame.h"
#include "shell/dialogs/RecordDialog.h"
#include "shell/files/DiskQueue.h"
#include "shell/window/MainWindow.h"
#include "tests/shell/FilesFixture.h"
#include "tests/support/RowWatchdog.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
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

record::FinishedGame Game(game::GameKind kind, bool won) {
    return {"2026-12-16T15:48:45Z", kind, 5, won ? 26 : 3, won, record::CouldWin::NotAsked};
}

// Runs `look` on the record's window once the disk's thread has answered, from within the
// window's own event loop, then closes it; false when it never opened.
bool WithRecordWindow(shell::MainWindow& window,
                      const std::function<void(shell::RecordDialog&)>& look) {
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<shell::RecordDialog*>(QApplication::activeModalWidget());
        if (!dialog || std::exchange(seen, true))
            return;
        look(*dialog);
        dialog->reject();
    });
    poll.start(20);
    window.MenuAction("ShowRecord")->trigger();
    return QTest::qWaitFor([&] { return seen; }, 10000);
}

} // namespace

class StoreShellTest : public QObject {
    Q_OBJECT

    // A limit for each row of a function, where Qt's would take all its rows together.
    test_support::RowWatchdog rowLimit;

private slots:
    void init() { rowLimit.Arm(); }
    void cleanup() { rowLimit.Disarm(); }

    void theGameComesBackInTheNextWindowAsItWas() {
        QTemporaryDir state;
        auto first = std::make_unique<shell::MainWindow>(Deal12345(), state.path());
        first->show();
        ui::TForm1& form = first->Form();
        QCOMPARE(form.state.dealNumber, 12345u);
        first->MenuAction("N3")->trigger();
        TakeHintedPair(*first);
        const game::GameState before = form.state;
        const platform::Surface screen = form.table.Image1;
        first.reset();

        shell::MainWindow next({}, state.path());
        QVERIFY(!next.Form().Panel1.Visible);
        QCOMPARE(next.Form().state.trjunh, before.trjunh);
        QCOMPARE(next.Form().state.kiroku, before.kiroku);
        QCOMPARE(next.Form().state.dan, before.dan);
        QVERIFY(next.Form().table.Image1 == screen);
        // Undo reaches the first pair, and the database follows it at once.
        next.MenuAction("N4")->trigger();
        QCOMPARE(next.Form().state.nokori, 52);
        QTRY_VERIFY(KeptText(state.path()).contains("removed\n"));
    }

    void aBrokenDatabaseIsMovedAsideAndToldOnce() {
        QTemporaryDir state;
        Write(state.path() + "/tamore.db", QByteArray(8192, 'x'));
        BoxAnswerer answerer;
        shell::MainWindow window(Deal12345(), state.path());
        window.show();
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().contains(Text("元の記録のファイルは")),
                 qPrintable(answerer.texts.first()));
        const QStringList aside = Named(state.path(), "tamore.db.bad-");
        QCOMPARE(aside.size(), 1);
        QCOMPARE(Contents(state.path() + "/" + aside.first()), QByteArray(8192, 'x'));
        TakeHintedPair(window);
        QTRY_VERIFY(KeptText(state.path()).contains("most-pairs 1\n"));
        QTest::qWait(200);
        QCOMPARE(answerer.texts.size(), 1);
    }

    void theOldFilesComeInOnceAndABadGameIsTold() {
        QTemporaryDir state;
        saved::SavedGame old = OnePairOut();
        Write(state.path() + "/game", QByteArray::fromStdString(saved::EncodeSavedGame(old)));
        QByteArray history;
        for (const auto& finished :
             {Game(game::GameKind::Tamore, true), Game(game::GameKind::Tamore, false),
              Game(game::GameKind::MonteCarlo, true)})
            history += QByteArray::fromStdString(record::EncodeHistoryLine(finished) + "\n");
        Write(state.path() + "/history", history + "1 2026-12-16T15:48:45Z tamore 5 26 lost\n");
        {
            shell::MainWindow window({}, state.path());
            window.show();
            QCOMPARE(window.Form().state.kiroku, old.kiroku);
            QVERIFY(WithRecordWindow(window, [](shell::RecordDialog& dialog) {
                QCOMPARE(dialog.Table()->item(0, 0)->text(), QString("2"));
                QCOMPARE(dialog.Table()->item(3, 0)->text(), Text("1 連敗"));
                QCOMPARE(dialog.Table()->item(0, 1)->text(), QString("1"));
                QStringList labels;
                for (const QLabel* label : dialog.findChildren<QLabel*>())
                    labels << label->text();
                QVERIFY2(
                    labels.join(' ').contains(Text("記録の 1 行は読めないので数えていません。")),
                    qPrintable(labels.join(' ')));
            }));
        }
        QVERIFY(QFileInfo::exists(state.path() + "/game.imported"));
        QVERIFY(QFileInfo::exists(state.path() + "/history.imported"));
        QCOMPARE(Recorded(state.path()).size(), std::size_t{3});

        // A game file of another version, in a fresh folder: told, and the panel as usual.
        QTemporaryDir other;
        Write(other.path() + "/game", "tamore saved game 7\n");
        BoxAnswerer answerer;
        shell::MainWindow window({}, other.path());
        window.show();
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains(Text("別の版の形式です")));
        QVERIFY(window.Form().Panel1.Visible);
    }

    void aSecondWindowsGamesCountButOnlyTheFirstKeepsItsGame() {
        QTemporaryDir state;
        const QByteArray saved = KeepOnePairOut(state.path());
        {
            shell::MainWindow first({}, state.path());
            QVERIFY(first.Keeper().KeepsTheGame());
            QVERIFY(!first.Form().Panel1.Visible);
            shell::MainWindow second(Deal12345(), state.path());
            second.show();
            QVERIFY(!second.Keeper().KeepsTheGame());
            TakeHintedPair(second);
            second.MenuAction("N2")->trigger();
            second.Disk().Drain();
            QCOMPARE(KeptText(state.path()), saved);
            QCOMPARE(RecordedOfDeal(state.path(), 12345), 1);
            // Its close question says that its game is not kept.
            second.MenuAction("N3")->trigger();
            second.Form().Button1Click();
            BoxAnswerer answerer;
            second.close();
            QTRY_COMPARE(answerer.texts.size(), 1);
            QVERIFY2(
                answerer.texts.first().contains(Text("ほかのウィンドウがゲームを保存している")),
                qPrintable(answerer.texts.first()));
        }
        // Once the first has gone, the next window takes the game over.
        shell::MainWindow third({}, state.path());
        QVERIFY(third.Keeper().KeepsTheGame());
        QCOMPARE(third.Form().state.kiroku, OnePairOut().kiroku);
    }

    void theRecordWindowWaitsForTheDiskAndClearingKeepsTheOldRecord() {
        QTemporaryDir state;
        {
            store::Store store(Bytes(state.path()));
            std::uint64_t identity = 1;
            for (const bool won : {true, false, false})
                store.Record(Game(game::GameKind::Tamore, won), identity++, std::nullopt);
            store.Record(Game(game::GameKind::MonteCarlo, true), identity++, std::nullopt);
        }
        shell::StartOptions options;
        options.deal = 4242;
        shell::MainWindow window(options, state.path());
        window.show();
        // The disk held up: the menu's command returns at once, and the window opens later.
        std::promise<void> open;
        window.Disk().Run([gate = open.get_future().share()] { gate.wait(); });
        QTimer::singleShot(200, [&] {
            QVERIFY(!QApplication::activeModalWidget());
            open.set_value();
        });
        QVERIFY(WithRecordWindow(window, [](shell::RecordDialog& dialog) {
            const QTableWidget* table = dialog.Table();
            QCOMPARE(table->horizontalHeaderItem(0)->text(), Text("タモレ"));
            QCOMPARE(table->item(0, 0)->text(), QString("3"));
            QCOMPARE(table->item(1, 0)->text(), QString("1"));
            QCOMPARE(table->item(2, 0)->text(), QString("33%"));
            QCOMPARE(table->item(3, 0)->text(), Text("2 連敗"));
            QCOMPARE(table->item(0, 1)->text(), QString("1"));
            QCOMPARE(table->item(3, 1)->text(), Text("1 連勝"));
            QStringList labels;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                labels << label->text();
            QVERIFY2(labels.join(' ').contains(Text("今のゲーム番号: 4242")),
                     qPrintable(labels.join(' ')));
            // Cleared through the disk's thread: the question answered Yes, then the figures
            // anew.
            QTimer::singleShot(50, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            dialog.findChild<QPushButton*>("ClearRecord")->click();
            QTRY_COMPARE(table->item(0, 0)->text(), QString("0"));
            QCOMPARE(table->item(0, 1)->text(), QString("0"));
        }));
        QVERIFY(Recorded(state.path()).empty());
    }

    void dealByNumberAsksWithTheCurrentNumberAndDealsIt() {
        QTemporaryDir state;
        shell::StartOptions options;
        options.deal = 777;
        shell::MainWindow window(options, state.path());
        window.show();
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shown = QString::number(dialog->intValue());
            dialog->setIntValue(20261216);
            dialog->accept();
        });
        window.MenuAction("DealByNumber")->trigger();
        QCOMPARE(shown, QString("777"));
        QCOMPARE(window.Form().state.dealNumber, 20261216u);
        QCOMPARE(window.Form().state.trjun, game::DealOrder(20261216));
        QVERIFY(window.Form().Panel1.Visible);
    }

    void aFullDiskKeepsTheEarlierGameAndTellsEveryGameNotRecorded() {
        QTemporaryDir state;
        const SmallDisk mounted(state.path(), "size=1m");
        const QString disk = mounted.path;
        if (disk.isEmpty())
            QSKIP("this machine does not let the test mount a file system of its own");
        const QString directory = disk + "/tamore";
        const QByteArray kept = KeepOnePairOut(directory);
        BoxAnswerer answerer;
        {
            shell::MainWindow window({}, directory);
            window.show();
            QCOMPARE(window.Form().state.kiroku, OnePairOut().kiroku);
            window.Disk().Drain();
            // Fill the disk to its last byte.
            QFile filler(disk + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            for (const qint64 size : {4096, 1})
                while (filler.write(QByteArray(size, 'f')) == size) {
                }
            filler.close();
            // Two games ended, neither recorded: each is told, with the disk's own reason. Deal
            // 12345 each time, whose first row has a pair.
            window.Form().StartDeal(12345);
            window.Form().Button1Click();
            TakeHintedPair(window);
            window.Form().StartDeal(12345);
            window.Disk().Drain();
            QTRY_COMPARE(answerer.texts.join('\n').count(Text("成績を保存できません")), 2);
            const QString told = answerer.texts.join('\n');
            QVERIFY2(told.contains("full") ||
                         told.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                     qPrintable(told));
            QFile::remove(disk + "/filler");
            answerer.texts.clear();
            // Room again: nothing was lost, and the next game's end is recorded.
            QCOMPARE(KeptText(directory), kept);
            QVERIFY(Recorded(directory).empty());
            window.Form().Button1Click();
            TakeHintedPair(window);
            window.Form().StartDeal(12345);
            window.Disk().Drain();
            QCOMPARE(Recorded(directory).size(), std::size_t{1});
        }
        QVERIFY(answerer.texts.join('\n').isEmpty());
    }

    void aHomeThatCannotBeWrittenShowsTheKeptGameAndSaysWhatItCannotKeep() {
        QTemporaryDir state;
        const SmallDisk mounted(state.path(), "size=1m");
        const QString disk = mounted.path;
        if (disk.isEmpty())
            QSKIP("this machine does not let the test mount a file system of its own");
        const QString directory = disk + "/tamore";
        const QByteArray kept = KeepOnePairOut(directory);
        {
            store::Store store(Bytes(directory));
            QVERIFY(store.Record(Game(game::GameKind::Tamore, true), 1, std::nullopt));
        }
        QVERIFY(Run("mount", {"-o", "remount,ro", disk}));
        BoxAnswerer answerer;
        {
            shell::MainWindow window({}, directory);
            window.show();
            QCOMPARE(window.Form().state.kiroku, OnePairOut().kiroku);
            QTRY_VERIFY(answerer.texts.join('\n').contains(Text("ゲームを保存できません")));
            // The game ended cannot be recorded either, and says so.
            window.MenuAction("N2")->trigger();
            window.Disk().Drain();
            QTRY_VERIFY(answerer.texts.join('\n').contains(Text("成績を保存できません")));
        }
        QCOMPARE(KeptText(directory), kept);
        QCOMPARE(Recorded(directory).size(), std::size_t{1});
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
        shell::MainWindow window(Deal12345(), state.path());
        window.show();
        TakeHintedPair(window);
        QTRY_VERIFY(KeptText(state.path()).contains("most-pairs 1\n"));
        const QByteArray before = KeptText(state.path());

        // The disk held up: the window plays on, and a lost game is recorded later.
        std::promise<void> open;
        window.Disk().Run([gate = open.get_future().share()] { gate.wait(); });
        TakeHintedPair(window);
        window.MenuAction("N2")->trigger();
        QVERIFY(window.Form().Panel1.Visible);
        QCOMPARE(KeptText(state.path()), before);
        QCOMPARE(RecordedOfDeal(state.path(), 12345), 0);

        open.set_value();
        window.Disk().Drain();
        QCOMPARE(KeptText(state.path()), QByteArray());
        const auto games = Recorded(state.path());
        QCOMPARE(games.size(), std::size_t{1});
        QCOMPARE(games[0].pairs, 2);
        // Asked off the window's thread whether the deal could have been won.
        QVERIFY(games[0].couldWin != record::CouldWin::NotAsked);
    }

    void aFolderRemovedUnderTheWindowCountsNoGameTwice() {
        QTemporaryDir state;
        const QString directory = state.path() + "/tamore";
        BoxAnswerer answerer;
        shell::MainWindow first(Deal12345(), directory);
        first.show();
        TakeHintedPair(first);
        first.Disk().Drain();
        QVERIFY(QDir(directory).removeRecursively());
        // A second window finds nothing, and keeps its own game now.
        shell::MainWindow second({}, directory);
        QVERIFY(second.Keeper().KeepsTheGame());
        QVERIFY(second.Form().Panel1.Visible);
        // The first window's game ends: recorded once, in the folder as it is now; it keeps no
        // game any more, and says so.
        first.MenuAction("N2")->trigger();
        first.Disk().Drain();
        QCOMPARE(RecordedOfDeal(directory, 12345), 1);
        QVERIFY(!first.Keeper().KeepsTheGame());
        QTRY_VERIFY(answerer.texts.join('\n').contains(Text("ほかのウィンドウがゲームを保存")));
    }

    // The database as a kill finds it between any two of the disk's jobs: the game taken up
    // again from there and ended once more is never counted twice.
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
                moments.emplace_back(Contents(directory + "/tamore.db"),
                                     Contents(directory + "/tamore.db-wal"));
            };
            window.MenuAction("N2")->trigger();
            window.Disk().Drain();
            window.Disk().afterEachJob = nullptr;
        }
        QCOMPARE(RecordedOfDeal(directory, 12345), 1);
        int counted = 0;
        for (const auto& [database, log] : moments) {
            QTemporaryDir again;
            Write(again.path() + "/tamore.db", database);
            Write(again.path() + "/tamore.db-wal", log);
            {
                shell::MainWindow window({}, again.path());
                window.MenuAction("N2")->trigger();
                window.Disk().Drain();
            }
            const int games = RecordedOfDeal(again.path(), 12345);
            QVERIFY(games <= 1);
            counted += games;
        }
        // The record's row and the kept game's mark in one transaction, then the game gone.
        QVERIFY(moments.size() >= 2);
        QCOMPARE(counted, static_cast<int>(moments.size()));
    }
};

QTEST_MAIN(StoreShellTest)
#include "StoreShellTest.moc"
