// The program's files as the window keeps them: the game comes back in the next window, bad
// files are moved aside and never overwritten, a second window keeps no game, the history grows
// by whole lines, a read-only or full home keeps the earlier files, and the 記録 menu's commands.
#include "shell/files/GameFiles.h"

#include "saved/SavedGame.h"
#include "shell/dialogs/RecordDialog.h"
#include "shell/window/MainWindow.h"
#include "tests/shell/FilesFixture.h"
#include "tests/support/RowWatchdog.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace files_fixture;

// Drives the game's file keeping at two levels, through GameFiles directly and through whole
// windows, and judges it by the bytes and names left on disk, the warnings raised and the state a
// later window loads. Each test works in a QTemporaryDir of its own, so nothing carries over
// between tests. What links the objects inside a test is the directory: one GameFiles or window
// leaves files there and the next one reads them. Lifetimes therefore matter, because a window
// still open on a directory stops another from keeping its game there. Tests that end in message
// boxes collect their texts in a BoxAnswerer made before the window.
class GameFilesTest : public QObject {
    Q_OBJECT

    // A limit for each row of a function, where Qt's would take all its rows together.
    test_support::RowWatchdog rowLimit;

private slots:
    // Qt Test calls init() and cleanup() around every data row, not just around every function,
    // which is what lets the limit start afresh for each row.
    void init() { rowLimit.Arm(); }
    void cleanup() { rowLimit.Disarm(); }

    void theGameComesBackInTheNextWindowAsItWas() {
        QTemporaryDir state;
        shell::StartOptions options;
        options.deal = 12345;
        options.game = game::GameKind::Tamore;
        auto first = std::make_unique<shell::MainWindow>(options, state.path());
        first->show();
        ui::TForm1& form = first->Form();
        QCOMPARE(form.state.dealNumber, 12345u);
        // With the game already named in the options there is nothing to choose, so the panel must
        // stay hidden.
        QVERIFY(!form.Panel1.Visible);
        // Take the hint's pair with two clicks on the view, as a player does.
        first->MenuAction("N3")->trigger();
        first->MenuAction("N8")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 10000);
        first->MenuAction("N8")->trigger();
        std::vector<QPoint> marked;
        // Turns each marked cell into a point to click. Columns are 71 pixels apart from x = 20
        // and rows tatey apart from y = 20, so column 2, row 1 gives x = 20 + 142 + 35 = 197 and y
        // = 20 + tatey + 5. Staying 5 pixels below the row's top keeps the click in that row even
        // when the rows lie close together.
        for (int row = 0; row < game::kGridRows; ++row)
            for (int column = 0; column < 4; ++column)
                if (form.state.trm[column][row] == game::kMarked)
                    marked.push_back({20 + 71 * column + 35, 20 + form.table.tatey * row + 5});
        QCOMPARE(marked.size(), std::size_t{2});
        for (const QPoint& point : marked)
            QTest::mouseClick(first->View(), Qt::LeftButton, {}, point);
        QCOMPARE(form.state.kiroku.size(), std::size_t{4});
        QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 10000);
        // Taken while the first window lives: form is a reference into it and dangles after the
        // reset() below.
        const game::GameState before = form.state;
        const platform::Surface screen = form.table.Image1;
        // The first window must be gone before the next one opens on the same directory, or the
        // next would count as a second window and keep no game.
        first.reset();

        // Empty options name neither a deal nor a game, so the number 12345 and the hidden panel
        // can only come from the saved file.
        shell::MainWindow next({}, state.path());
        QVERIFY(!next.Form().Panel1.Visible);
        QCOMPARE(next.Form().state.trjunh, before.trjunh);
        QCOMPARE(next.Form().state.kiroku, before.kiroku);
        QCOMPARE(next.Form().state.dan, before.dan);
        QCOMPARE(next.Form().state.dealNumber, 12345u);
        QVERIFY(next.Form().table.Image1 == screen);
        // Undo reaches the first pair, and the file follows it at once.
        next.MenuAction("N4")->trigger();
        // With the only pair put back, the full 52 cards are left again.
        QCOMPARE(next.Form().state.nokori, 52);
        // Polled, since the file is written on the disk's thread and may lag behind the undo. The
        // text matches only when the line ends right after the word, with no pair listed.
        QTRY_VERIFY(Contents(next.Files().GamePath()).contains("removed\n"));
    }

    void badFilesAreMovedAsideAndNeverOverwritten() {
        // Serves twice: as the source of the damaged cases, and as the exact bytes expected once a
        // new game is kept.
        const QByteArray good = QByteArray::fromStdString(saved::EncodeSavedGame(OnePairOut()));
        const struct {
            const char* name;
            QByteArray contents;
            const char* reason;
        } cases[] = {
            {"empty", "", "ファイルが空です"},
            {"cut short", good.left(good.size() / 2), "ファイルが途中で切れています"},
            {"too large", QByteArray(100000, 'x'), "ファイルが大きすぎます"},
            {"tampered", QByteArray(good).replace("deal 12345", "deal 0"),
             "ゲーム番号が範囲外です"},
        };
        for (const auto& c : cases) {
            // A new directory for each case, so the count of one game.bad- file below can't
            // include an earlier case's.
            QTemporaryDir state;
            QDir().mkpath(state.path() + "/tamore");
            shell::GameFiles files(state.path() + "/tamore");
            Write(files.GamePath(), c.contents);
            QVERIFY2(!files.LoadGame(), c.name);
            const QString warning = files.TakeWarning();
            QVERIFY2(warning.contains(Text(c.reason)), qPrintable(warning));
            const QStringList aside = Named(files.Directory(), "game.bad-");
            QCOMPARE(aside.size(), 1);
            // The warning has to name the file it was moved to, so that the player can find it.
            QVERIFY2(warning.contains(aside.first()), qPrintable(warning));
            QCOMPARE(Contents(files.Directory() + "/" + aside.first()), c.contents);
            // The next game is written afresh beside it.
            files.KeepGame(OnePairOut());
            QCOMPARE(Contents(files.GamePath()), good);
        }
        // Not a regular file: a folder, or a pipe that would hold a reader forever.
        for (const char* kind : {"folder", "pipe"}) {
            QTemporaryDir state;
            const QString directory = state.path() + "/tamore";
            QDir().mkpath(directory);
            if (QByteArray(kind) == "folder")
                QDir().mkpath(directory + "/game");
            else
                QCOMPARE(::mkfifo(QFile::encodeName(directory + "/game").constData(), 0600), 0);
            shell::GameFiles files(directory);
            QVERIFY(!files.LoadGame());
            QVERIFY(files.TakeWarning().contains(Text("通常のファイルではありません")));
            // The folder or pipe itself is renamed aside like a bad file, which frees the name for
            // the next game.
            QCOMPARE(Named(directory, "game.bad-").size(), 1);
        }
    }

    void aBadFileIsToldOnceInTheWindowAndTheGameStartsAsUsual() {
        QTemporaryDir state;
        QDir().mkpath(state.path() + "/tamore");
        Write(state.path() + "/tamore/game", "tamore saved game 7\n");
        // Made before the window, so that it is ready for the first box the window can raise.
        BoxAnswerer answerer;
        shell::MainWindow window({}, state.path() + "/tamore");
        window.show();
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().contains(Text("別の版の形式です")));
        // No game was loaded, so the panel asks for one as on a first start.
        QVERIFY(window.Form().Panel1.Visible);
        // Lets the event loop run a little longer, giving a second box time to appear before the
        // count is checked again.
        QTest::qWait(200);
        QCOMPARE(answerer.texts.size(), 1);
    }

    void aSecondWindowPlaysWithoutKeepingItsGame() {
        QTemporaryDir state;
        const QString directory = state.path() + "/tamore";
        const QByteArray saved = KeepOnePairOut(directory);
        {
            // Both windows live in this block, so the first still holds the directory while the
            // second plays. Leaving the block closes them both and lets the third window take
            // over.
            shell::MainWindow first({}, directory);
            QVERIFY(first.Files().KeepsTheGame());
            QVERIFY(!first.Form().Panel1.Visible);
            shell::StartOptions options;
            // Naming another game than the saved one shows that the second window starts its own
            // and doesn't take up the first's.
            options.game = game::GameKind::MonteCarlo;
            shell::MainWindow second(options, directory);
            QVERIFY(!second.Files().KeepsTheGame());
            QCOMPARE(second.Form().state.game, game::GameKind::MonteCarlo);
            second.MenuAction("N3")->trigger();
            // The bytes are compared, not just the loaded game, so a rewrite by either window that
            // changed anything would show.
            QCOMPARE(Contents(directory + "/game"), saved);
        }
        // Once the first has gone, the next window takes the game over.
        shell::MainWindow third({}, directory);
        QVERIFY(third.Files().KeepsTheGame());
        QCOMPARE(third.Form().state.kiroku, OnePairOut().kiroku);
    }

    // A lock this window cannot take as its own (a folder, a link, another user's file) keeps
    // no game, and says so; the link is never followed.
    void aLockThatCannotBeTakenKeepsNoGame_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link") << "link";
        // Only root may give a file to another user, so this row exists only when the test runs as
        // root.
        if (::geteuid() == 0)
            QTest::newRow("another user's file") << "other";
    }
    void aLockThatCannotBeTakenKeepsNoGame() {
        QFETCH(QString, planted);
        QTemporaryDir state;
        const QString directory = state.path() + "/tamore";
        const QByteArray saved = KeepOnePairOut(directory);
        const QString lock = directory + "/game.lock";
        const QString elsewhere = state.path() + "/elsewhere";
        // KeepOnePairOut leaves a lock file behind. It has to go before something else can be
        // planted under its name, and the check fails if it was never there.
        QVERIFY(QFile::remove(lock));
        if (planted == "folder") {
            QVERIFY(QDir().mkdir(lock));
        } else if (planted == "link") {
            // The link points at a name that doesn't exist. Opening the lock through it with leave
            // to create would make that file, which the last check of this test would find.
            QVERIFY(QFile::link(elsewhere, lock));
        } else {
            Write(lock, {});
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), 65534, 65534), 0);
        }
        shell::GameFiles files(directory);
        QVERIFY(!files.KeepsTheGame());
        // The warning is there straight after construction, before any load or save is tried.
        QVERIFY(files.TakeWarning().startsWith(Text("ゲームを保存できません")));
        saved::SavedGame other = OnePairOut();
        // Makes this game differ from the saved one; keeping an equal game would leave the same
        // bytes and prove nothing.
        other.kiroku.clear();
        files.KeepGame(other);
        QCOMPARE(Contents(directory + "/game"), saved);
        QVERIFY(!QFileInfo::exists(elsewhere));
    }

    void theHistoryGrowsByWholeLinesAndClearingKeepsTheOldRecord() {
        QTemporaryDir state;
        shell::GameFiles files(state.path());
        const record::FinishedGame won{
            "2026-12-16T15:48:45Z",    game::GameKind::Tamore, 5, 26, true,
            record::CouldWin::NotAsked};
        QVERIFY(files.AppendHistory(won));
        // A line cut short by a crash stays, on a line of its own, and is not counted.
        QFile history(files.HistoryPath());
        QVERIFY(history.open(QIODevice::Append));
        // No line end is written, so an append that simply went on from here would join the next
        // game to this fragment and lose both. Two games read and one line unread show that the
        // append starts a new line first.
        history.write("1 2026-12-16T15:");
        history.close();
        QVERIFY(files.AppendHistory(won));
        const record::HistoryReading reading = files.LoadHistory();
        QCOMPARE(reading.games.size(), std::size_t{2});
        QCOMPARE(reading.unreadLines, 1);
        QVERIFY(Contents(files.HistoryPath()).endsWith("won\n"));

        const QByteArray before = Contents(files.HistoryPath());
        // ClearHistory returns an empty optional on success and the reason on failure, so "not"
        // here means that it worked.
        QVERIFY(!files.ClearHistory());
        QVERIFY(files.LoadHistory().games.empty());
        const QStringList aside = Named(state.path(), "history.cleared-");
        QCOMPARE(aside.size(), 1);
        QCOMPARE(Contents(state.path() + "/" + aside.first()), before);
    }

    void theRecordWindowCountsEachGameApart() {
        QTemporaryDir state;
        shell::GameFiles files(state.path());
        // Oldest first: one win, then two losses. That makes 3 games, 1 win, 33% and a run of 2
        // losses in column 0, while the single MonteCarlo win below must count only in column 1.
        for (const bool won : {true, false, false})
            files.AppendHistory(
                {"2026-12-16T15:48:45Z", game::GameKind::Tamore, 5, won ? 26 : 3, won, {}});
        files.AppendHistory({"2026-12-16T15:48:45Z", game::GameKind::MonteCarlo, 6, 26, true, {}});
        shell::RecordDialog dialog(files, 4242, nullptr);
        const QTableWidget* table = dialog.Table();
        QCOMPARE(table->horizontalHeaderItem(0)->text(), Text("タモレ"));
        QCOMPARE(table->item(0, 0)->text(), QString("3"));
        QCOMPARE(table->item(1, 0)->text(), QString("1"));
        QCOMPARE(table->item(2, 0)->text(), QString("33%"));
        QCOMPARE(table->item(3, 0)->text(), Text("2 連敗"));
        QCOMPARE(table->item(0, 1)->text(), QString("1"));
        QCOMPARE(table->item(3, 1)->text(), Text("1 連勝"));
        QStringList labels;
        // Searches the text of all labels together, so the check doesn't depend on which label
        // carries the number.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text();
        QVERIFY2(labels.join(' ').contains(Text("今のゲーム番号: 4242")),
                 qPrintable(labels.join(' ')));
    }

    void dealByNumberAsksWithTheCurrentNumberAndDealsIt() {
        QTemporaryDir state;
        shell::StartOptions options;
        options.deal = 777;
        shell::MainWindow window(options, state.path());
        window.show();
        QString shown;
        // Has to be queued before the trigger: the dialog is modal and trigger() doesn't return
        // until it closes, so only a timer fired from the dialog's own event loop can fill it in.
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
        // A new deal asks for the game again, so the panel is back.
        QVERIFY(window.Form().Panel1.Visible);
    }

    void aReadOnlyHomeKeepsTheEarlierFiles() {
        QTemporaryDir state;
        const SmallDisk mounted(state.path(), "size=1m");
        const QString disk = mounted.path;
        if (disk.isEmpty())
            QSKIP("this machine does not let the test mount a file system of its own");
        const QString directory = disk + "/tamore";
        {
            // The block closes these files before the remount, which the system refuses while a
            // file on the disk is open for writing.
            shell::GameFiles files(directory);
            files.KeepGame(OnePairOut());
            files.AppendHistory({"2026-12-16T15:48:45Z", game::GameKind::Tamore, 5, 26, true, {}});
        }
        const QByteArray game = Contents(directory + "/game");
        const QByteArray history = Contents(directory + "/history");
        QVERIFY(Run("mount", {"-o", "remount,ro", disk}));

        BoxAnswerer answerer;
        {
            shell::MainWindow window({}, directory);
            window.show();
            // Reading still works on the read-only disk, so the saved game comes back; only
            // writing fails.
            QCOMPARE(window.Form().state.kiroku, OnePairOut().kiroku);
            // Undone, the game cannot be written; replaced, its line cannot be added. Each is
            // told once, in one message box or two as the disk's thread reports them.
            window.MenuAction("N4")->trigger();
            window.MenuAction("N2")->trigger();
            QTRY_VERIFY(answerer.texts.join('\n').contains(Text("ゲームを保存できません")) &&
                        answerer.texts.join('\n').contains(Text("成績を保存できません")));
            // Whether the two messages came in one box or two is left open, so the count is noted
            // here and compared with itself after another change that can't be saved.
            const qsizetype told = answerer.texts.size();
            window.MenuAction("N3")->trigger();
            window.Disk().Drain();
            QTest::qWait(200);
            QCOMPARE(answerer.texts.size(), told);
        }
        // Compared after the window has closed, so that anything written on closing is covered
        // too.
        QCOMPARE(Contents(directory + "/game"), game);
        QCOMPARE(Contents(directory + "/history"), history);
        // Clearing the record that cannot be cleared says why.
        shell::GameFiles files(directory);
        const auto why = files.ClearHistory();
        QVERIFY(why.has_value());
        // The reason is the system's own text for a read-only file system, passed on unchanged.
        QCOMPARE(*why, QString::fromLocal8Bit(std::strerror(EROFS)));
        QCOMPARE(Contents(directory + "/history"), history);
    }

    void aFullDiskKeepsTheEarlierFiles() {
        QTemporaryDir state;
        const SmallDisk mounted(state.path(), "size=64k");
        const QString disk = mounted.path;
        if (disk.isEmpty())
            QSKIP("this machine does not let the test mount a file system of its own");
        shell::GameFiles files(disk + "/tamore");
        files.KeepGame(OnePairOut());
        const record::FinishedGame won{
            "2026-12-16T15:48:45Z", game::GameKind::Tamore, 5, 26, true, {}};
        QVERIFY(files.AppendHistory(won));
        const QByteArray game = Contents(files.GamePath());
        const QByteArray history = Contents(files.HistoryPath());
        // Fill the disk to its last byte.
        QFile filler(disk + "/filler");
        // Unbuffered, so that write() reports the disk's refusal at once instead of accepting
        // bytes into memory.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Blocks of 4096 bytes go first for speed until one is refused or cut short, then single
        // bytes use up whatever is smaller than a block.
        for (const qint64 size : {4096, 1})
            while (filler.write(QByteArray(size, 'f')) == size) {
            }
        filler.close();

        saved::SavedGame next = OnePairOut();
        // A different game, so that a save which got through in whole or in part would change the
        // file's bytes.
        next.kiroku.clear();
        files.KeepGame(next);
        // The real reason, not an error left over from a later call.
        const QString warning = files.TakeWarning();
        QVERIFY2(warning.contains(Text("保存できません")), qPrintable(warning));
        QVERIFY2(warning.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
                 qPrintable(warning));
        QCOMPARE(Contents(files.GamePath()), game);
        // Lists every name starting with "game": a failed save may leave neither a half-written
        // file nor a game.bad- copy behind.
        QCOMPARE(Named(disk + "/tamore", "game"), QStringList({"game", "game.lock"}));
        // The history's last page may still have room for some lines; each append adds a whole
        // line or nothing.
        const QByteArray line = QByteArray::fromStdString(record::EncodeHistoryLine(won) + "\n");
        int appended = 0;
        // The limit of 200 ends the loop even if the disk never refuses; the check after it then
        // fails. With 3 lines accepted, the file must be the old history plus exactly 3 copies of
        // the line, with no fragment of the refused fourth.
        while (appended < 200 && files.AppendHistory(won))
            ++appended;
        QVERIFY(appended < 200);
        QCOMPARE(Contents(files.HistoryPath()), history + line.repeated(appended));
    }
};

// Makes a main() with a QApplication, which the windows and dialogs need. The .moc include follows
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GameFilesTest)
#include "GameFilesTest.moc"
