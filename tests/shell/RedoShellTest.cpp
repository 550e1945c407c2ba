// Redo and the way back to a winnable position in the window: 取り直す shows Ctrl+Shift+Z, and
// the item, that key and Ctrl+Y each take an undone pair again, kept in the game's file;
// 勝てる局面まで戻す and B take a lost game back on the solver's thread and say how many pairs,
// or why none; on the panel none of them does anything.
#include "game/Partners.h"
#include "shell/app/Application.h"
#include "shell/window/MainWindow.h"
#include "solver/Solver.h"
#include "tests/shell/FilesFixture.h"
#include "tests/support/BoxAnswerer.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using test_support::BoxAnswerer;

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A pair on the table whose removal leaves the game lost, when there is one.
std::optional<std::pair<int, int>> LosingPair(const game::GameState& state) {
    for (const std::pair<int, int>& pair : game::TakeablePairs(state))
        if (solver::Solve(game::AfterTaking(state, pair)).verdict == solver::Verdict::NotWinnable)
            return pair;
    return std::nullopt;
}

} // namespace

class RedoShellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> stateDirectory;
    std::unique_ptr<shell::MainWindow> window;

    // A window of the deal with its game chosen, or left on the panel.
    bool Open(game::DealNumber deal, game::GameKind game) {
        shell::StartOptions options;
        options.deal = deal;
        options.game = game;
        window = std::make_unique<shell::MainWindow>(options, stateDirectory->path());
        window->show();
        return QTest::qWaitForWindowActive(window.get()) && Still();
    }
    bool Still() {
        return QTest::qWaitFor([&] { return !window->Form().Animating() && !window->Solving(); },
                               20000);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    // Takes the pair of the two cells by the keys: the cursor to each, and Space.
    void TakeByKeys(int first, int second) {
        ui::TForm1& form = window->Form();
        const int p = form.state.DealIndexOfCell(first);
        const int q = form.state.DealIndexOfCell(second);
        for (const int index : {p, q}) {
            form.cursor.ToCell(form.state.CellOfDealIndex(index));
            Key(Qt::Key_Space);
        }
    }
    std::string Record() const { return window->Form().state.kiroku; }
    std::string Redo() const { return window->Form().state.redoRecord; }
    QByteArray KeptFile() {
        window->Disk().Drain();
        return files_fixture::KeptText(stateDirectory->path());
    }

private slots:
    void init() { stateDirectory = std::make_unique<QTemporaryDir>(); }
    void cleanup() { window.reset(); }

    void theItemAndBothKeysTakeTheUndonePairAgain() {
        QVERIFY(Open(1, game::GameKind::Tamore));
        QAction* redo = window->MenuAction("Redo");
        QVERIFY(redo);
        QCOMPARE(redo->text(), Text("取り直す"));
        QStringList keys;
        for (const QKeySequence& key : redo->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        // The menu shows the first.
        QCOMPARE(keys, QStringList({"Ctrl+Shift+Z", "Ctrl+Y"}));

        int first = -1;
        int second = -1;
        for (int cell = 0; cell < window->Form().state.TableCount() && first < 0; ++cell)
            for (const int partner : game::PartnersOf(window->Form().state, cell))
                if (partner > cell && first < 0)
                    first = cell, second = partner;
        QVERIFY(first >= 0);
        TakeByKeys(first, second);
        QVERIFY(Still());
        const std::string taken = Record();
        QCOMPARE(taken.size(), std::size_t{4});

        const std::function<void()> ways[] = {
            [&] { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
            [&] { Key(Qt::Key_Y, Qt::ControlModifier); },
            [&] { redo->trigger(); },
        };
        for (const auto& way : ways) {
            Key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(Still());
            QCOMPARE(Record(), std::string());
            QCOMPARE(Redo(), taken);
            // Closing keeps what redo would take.
            QVERIFY(KeptFile().contains(QByteArray("\nredo ") + taken.c_str() + "\n"));
            way();
            QVERIFY(Still());
            QCOMPARE(Record(), taken);
            QCOMPARE(Redo(), std::string());
            QVERIFY(!KeptFile().contains("redo"));
        }
        // With nothing to redo, the keys do nothing.
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        Key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Still());
        QCOMPARE(Record(), taken);
    }

    void onThePanelNothingActs() {
        QVERIFY(Open(1, game::GameKind::None));
        QVERIFY(window->Form().Panel1.Visible);
        BoxAnswerer answerer;
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        Key(Qt::Key_Y, Qt::ControlModifier);
        window->MenuAction("Redo")->trigger();
        window->MenuAction("BackToWinnable")->trigger();
        QVERIFY(!window->Solving());
        Key(Qt::Key_B);
        QVERIFY(!window->Solving());
        QTest::qWait(50);
        QVERIFY(Still());
        QCOMPARE(answerer.texts, QStringList());
        QVERIFY(window->Form().Panel1.Visible);
        QCOMPARE(window->Form().state.nokori, 52);
        QCOMPARE(window->Form().state.dan, 0);
    }

    // Deal 1 can be won; a pair that loses it, taken by the keys, is taken back by B or the
    // item, and redo takes it again.
    void bAndTheItemTakeALostGameBack() {
        const char* const ways[] = {"key", "item"};
        for (const char* way : ways) {
            QVERIFY(Open(1, game::GameKind::Tamore));
            ui::TForm1& form = window->Form();
            QCOMPARE(solver::Solve(form.state).verdict, solver::Verdict::Winnable);
            // Along the solver's line until a pair on the table loses the game.
            std::optional<std::pair<int, int>> losing = LosingPair(form.state);
            for (int k = 0; k < 10 && !losing; ++k) {
                const auto line = solver::Solve(form.state).line;
                QVERIFY(!line.empty());
                const int a = form.state.CellOfDealIndex(line.front().first);
                const int b = form.state.CellOfDealIndex(line.front().second);
                QVERIFY2(a >= 0 && b >= 0, "the solver's line begins in the stock");
                TakeByKeys(a, b);
                QVERIFY(Still());
                losing = LosingPair(form.state);
            }
            QVERIFY(losing);
            TakeByKeys(losing->first, losing->second);
            QVERIFY(Still());
            QCOMPARE(solver::Solve(form.state).verdict, solver::Verdict::NotWinnable);
            const std::string lost = Record();

            BoxAnswerer answerer;
            if (std::string(way) == "key")
                Key(Qt::Key_B);
            else
                window->MenuAction("BackToWinnable")->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), qsizetype{1}, 10000);
            QVERIFY(Still());
            QCOMPARE(answerer.texts.front(), Text("1 組戻しました。ここからなら勝てます。"));
            QCOMPARE(Record(), lost.substr(0, lost.size() - 4));
            QCOMPARE(Redo(), lost.substr(lost.size() - 4));
            QCOMPARE(solver::Solve(form.state).verdict, solver::Verdict::Winnable);
            // The box gone, the window has the keys back, as the desktop gives them back.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(Still());
            QCOMPARE(Record(), lost);
            window.reset();
            stateDirectory = std::make_unique<QTemporaryDir>();
        }
    }

    void bSaysWhyNothingIsTakenBack() {
        const struct {
            game::DealNumber deal;
            const char* said;
        } cases[] = {{1, "この局面からまだ勝てます。"}, {2, "このゲームは最初から勝てません。"}};
        for (const auto& c : cases) {
            QVERIFY(Open(c.deal, game::GameKind::Tamore));
            const game::GameState before = window->Form().state;
            BoxAnswerer answerer;
            Key(Qt::Key_B);
            QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), qsizetype{1}, 10000);
            QCOMPARE(answerer.texts.front(), Text(c.said));
            QVERIFY(window->Form().state.trjunh == before.trjunh);
            QCOMPARE(Record(), before.kiroku);
            QCOMPARE(Redo(), std::string());
            window.reset();
            stateDirectory = std::make_unique<QTemporaryDir>();
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    shell::SetUpApplication(application);
    RedoShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RedoShellTest.moc"
