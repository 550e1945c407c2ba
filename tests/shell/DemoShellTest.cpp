// The demo and winnable deals only in the window: デモを見る plays the deal on the solver's
// answer and a key, a click on the table or a menu command stops it, the key and the click doing
// nothing else; a lost position is said so; on the panel nothing happens. 勝てる配りだけ is off at
// first, remembered, and deals only numbers a second solve proves winnable in both games.
#include "game/Partners.h"
#include "game/RemovalRecord.h"
#include "shell/app/Application.h"
#include "shell/window/MainWindow.h"
#include "solver/Solver.h"
#include "tests/shell/FilesFixture.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/RowWatchdog.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

namespace {

using test_support::BoxAnswerer;

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tamore/tamore.conf");
}

bool WinnableInBoth(game::DealNumber deal) {
    for (const game::GameKind game : {game::GameKind::Tamore, game::GameKind::MonteCarlo})
        if (solver::Solve(game::DealOrder(deal), solver::kWholeDeck, game::ColumnCount(game))
                .verdict != solver::Verdict::Winnable)
            return false;
    return true;
}

enum class Situation { Panel, Flight, ClosingUp, Demo, Won };

} // namespace

Q_DECLARE_METATYPE(Situation)

class DemoShellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> stateDirectory;
    std::unique_ptr<shell::MainWindow> window;
    test_support::RowWatchdog rowLimit;

    bool Open(game::DealNumber deal, game::GameKind game) {
        shell::StartOptions options;
        options.deal = deal;
        options.game = game;
        window = std::make_unique<shell::MainWindow>(options, stateDirectory->path());
        window->show();
        return QTest::qWaitForWindowActive(window.get()) &&
               QTest::qWaitFor([&] { return !window->Form().Animating(); }, 20000);
    }
    int Pairs() const { return game::RecordedPairs(window->Form().state.kiroku); }
    // The demo started from the item and has taken its first pair.
    bool DemoUnderWay() {
        window->MenuAction("Demo")->trigger();
        return QTest::qWaitFor([&] { return window->Form().DemoRunning() && Pairs() >= 1; }, 20000);
    }
    // Nothing more happens on the table for a while: the demo is over.
    bool StaysStill() {
        const std::string record = window->Form().state.kiroku;
        QTest::qWait(2500);
        return !window->Form().DemoRunning() && window->Form().state.kiroku == record;
    }

    // A window of deal 1 in the situation, the keys on the table where there is one.
    bool In(Situation situation) {
        if (!Open(1, situation == Situation::Panel ? game::GameKind::None : game::GameKind::Tamore))
            return false;
        ui::TForm1& form = window->Form();
        switch (situation) {
        case Situation::Panel:
            return form.Panel1.Visible;
        case Situation::Flight:
            window->MenuAction("N7")->trigger();
            return form.table.timeon;
        case Situation::ClosingUp: {
            const auto pairs = game::TakeablePairs(form.state);
            if (pairs.empty())
                return false;
            for (const int cell : {pairs.front().first, pairs.front().second}) {
                form.cursor.ToCell(cell);
                QTest::keyClick(window->windowHandle(), Qt::Key_Space);
            }
            return form.Timer2.Enabled();
        }
        case Situation::Demo:
            return DemoUnderWay();
        case Situation::Won: {
            // Every pair of a winning line but the last, taken by the rules; the last by keys,
            // the success question answered No.
            form.state.dan = game::kDeckSize / 4;
            const auto line = solver::Solve(form.state).line;
            for (std::size_t k = 0; k + 1 < line.size(); ++k)
                form.state.RemovePair(
                    {form.state.CellAt(form.state.CellOfDealIndex(line[k].first)),
                     form.state.CellAt(form.state.CellOfDealIndex(line[k].second))});
            form.hyouji();
            window->SyncView();
            BoxAnswerer answerer;
            for (const int p : {line.back().first, line.back().second}) {
                form.cursor.ToCell(form.state.CellOfDealIndex(p));
                QTest::keyClick(window->windowHandle(), Qt::Key_Space);
            }
            if (!QTest::qWaitFor([&] { return answerer.texts.size() == 1; }, 10000))
                return false;
            window->activateWindow();
            return QTest::qWaitForWindowActive(window.get()) && form.state.nokori == 0;
        }
        }
        return false;
    }

private slots:
    void init() {
        rowLimit.Arm();
        stateDirectory = std::make_unique<QTemporaryDir>();
        QFile::remove(SettingsPath());
    }
    void cleanup() {
        window.reset();
        rowLimit.Disarm();
    }

    void theDemoPlaysAndAKeyAClickOrACommandStopsIt() {
        const std::function<void()> stops[] = {
            // A key the table would read as the hint: it only stops the demo.
            [&] { QTest::keyClick(window->windowHandle(), Qt::Key_H); },
            // A click on the table's first card: it only stops the demo, no card is marked.
            [&] { QTest::mouseClick(window->View(), Qt::LeftButton, {}, QPoint(20, 40)); },
            // The item again.
            [&] { window->MenuAction("Demo")->trigger(); },
        };
        for (const auto& stop : stops) {
            QVERIFY(Open(1, game::GameKind::Tamore));
            QCOMPARE(window->MenuAction("Demo")->text(), Text("デモを見る"));
            QVERIFY(DemoUnderWay());
            // A modifier alone, as a screen reader sends, is no key to stop it.
            QTest::keyClick(window->windowHandle(), Qt::Key_Shift);
            QVERIFY(window->Form().DemoRunning());
            stop();
            QVERIFY(!window->Form().DemoRunning());
            QVERIFY(StaysStill());
            QCOMPARE(window->Form().state.han, 0);
            QVERIFY(!window->Form().Timer3.Enabled());
            // A game the demo played is kept as such.
            window->Disk().Drain();
            QVERIFY(files_fixture::KeptText(stateDirectory->path()).contains("\ndemo yes\n"));
            window.reset();
            stateDirectory = std::make_unique<QTemporaryDir>();
        }
        // A menu command stops the demo and still does its work: undo takes a pair back.
        QVERIFY(Open(1, game::GameKind::Tamore));
        QVERIFY(DemoUnderWay());
        QVERIFY(QTest::qWaitFor([&] { return !window->Form().Animating(); }, 5000));
        const int before = Pairs();
        QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window->Form().DemoRunning());
        QCOMPARE(Pairs(), before - 1);
        QVERIFY(StaysStill());
    }

    // Each new item in each situation does what it says or nothing: redo has nothing to redo, the
    // way back finds the game still winnable (and says nothing with no game on the table), the
    // demo starts where a game is on the table, stops the one that plays, and every item stops
    // a demo; the options only switch.
    void newItemsInEverySituation_data() {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("item");
        const std::pair<const char*, Situation> situations[] = {
            {"panel", Situation::Panel},
            {"flight", Situation::Flight},
            {"closing-up", Situation::ClosingUp},
            {"demo", Situation::Demo},
            {"won", Situation::Won}};
        for (const auto& [name, situation] : situations)
            for (const char* item : {"Redo", "WinnableOnly", "BackToWinnable", "Demo", "StatusBar"})
                QTest::newRow(QByteArray(name).append(' ').append(item).constData())
                    << situation << QString::fromLatin1(item);
    }
    void newItemsInEverySituation() {
        QFETCH(Situation, situation);
        QFETCH(QString, item);
        QVERIFY(In(situation));
        ui::TForm1& form = window->Form();
        const game::GameState before = form.state;
        BoxAnswerer answerer;
        window->MenuAction(item.toLatin1().constData())->trigger();
        const bool table = situation != Situation::Panel && situation != Situation::Won;
        const bool demoStarts = item == "Demo" && table && situation != Situation::Demo;
        if (demoStarts)
            QVERIFY(QTest::qWaitFor([&] { return form.DemoRunning(); }, 20000));
        QVERIFY(QTest::qWaitFor([&] { return !window->Solving(); }, 20000));
        // The demo that plays stops at every item; one just started is stopped here.
        QCOMPARE(form.DemoRunning(), demoStarts);
        window->MenuAction("Demo")->trigger();
        QVERIFY(QTest::qWaitFor([&] { return !form.Animating(); }, 20000));
        QTest::qWait(50);
        const QStringList expected = item == "BackToWinnable" && table
                                         ? QStringList{Text("この局面からまだ勝てます。")}
                                         : QStringList();
        QCOMPARE(answerer.texts, expected);
        // Only the demo moves the game; nothing else changes what is on the table.
        if (!demoStarts && situation != Situation::Demo) {
            QCOMPARE(form.state.kiroku, before.kiroku);
            QCOMPARE(form.state.nokori, before.nokori);
        }
        QCOMPARE(form.Panel1.Visible, situation == Situation::Panel);
        QCOMPARE(form.state.game, before.game);
    }

    void aLostPositionIsSaidSoAndThePanelHasNoDemo() {
        QVERIFY(Open(2, game::GameKind::Tamore)); // lost from its start
        BoxAnswerer answerer;
        window->MenuAction("Demo")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), qsizetype{1}, 10000);
        QCOMPARE(answerer.texts.front(), Text("この局面からはもう勝てません。"));
        QVERIFY(!window->Form().DemoRunning());
        QCOMPARE(Pairs(), 0);

        window.reset();
        QVERIFY(Open(1, game::GameKind::None));
        window->MenuAction("Demo")->trigger();
        QVERIFY(!window->Solving());
        QVERIFY(StaysStill());
        QVERIFY(window->Form().Panel1.Visible);
    }

    void winnableDealsOnlyIsRememberedAndDealsWinnableGames() {
        QVERIFY(Open(1, game::GameKind::Tamore));
        QAction* option = window->MenuAction("WinnableOnly");
        QVERIFY(option && option->isCheckable());
        QCOMPARE(option->text(), Text("勝てる配りだけ"));
        QVERIFY(!option->isChecked());
        option->trigger();
        QVERIFY(option->isChecked());
        // The game on the table stays; the next ones are proven winnable in both games.
        QCOMPARE(window->Form().state.dealNumber, game::DealNumber{1});
        for (int n = 0; n < 5; ++n) {
            QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
            QVERIFY(window->Form().Panel1.Visible);
            QVERIFY2(WinnableInBoth(window->Form().state.dealNumber),
                     QByteArray::number(window->Form().state.dealNumber));
            QVERIFY(window->Form().record.Progress().winnableOnly);
        }
        window.reset();
        QVERIFY(Open(1, game::GameKind::None));
        QVERIFY(window->MenuAction("WinnableOnly")->isChecked());
        // A number asked for is dealt as it is, and not counted as a winnable deal.
        QCOMPARE(window->Form().state.dealNumber, game::DealNumber{1});
        QVERIFY(!window->Form().record.Progress().winnableOnly);
        window->MenuAction("WinnableOnly")->trigger();
        window.reset();
        QVERIFY(Open(1, game::GameKind::None));
        QVERIFY(!window->MenuAction("WinnableOnly")->isChecked());
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    shell::SetUpApplication(application);
    DemoShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DemoShellTest.moc"
