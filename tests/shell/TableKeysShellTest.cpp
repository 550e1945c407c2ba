// The command keys against the menu: Ctrl+N, F5, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y, Ctrl+Q, H, D, W and
// B do exactly what their menu items do, on the panel, during a flight, on the table and after a
// won game; every key does nothing while the close question is open; and the keys that find cards
// on the table change nothing but the cursor.
#include "saved/SavedGame.h"
#include "shell/window/MainWindow.h"
#include "solver/Solver.h"
#include "tests/support/BoxAnswerer.h"
#include "tests/support/RowWatchdog.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

namespace {

using test_support::BoxAnswerer;

// What a command may change, read off the window once everything has come to rest.
struct Outcome {
    game::GameKind game = game::GameKind::None;
    game::DealNumber deal = 0;
    int dan = 0;
    int nokori = 0;
    std::string kiroku;
    int hij = 0;
    bool panel = false;
    ui::CursorPlace cursor;
    QStringList boxes;
    bool operator==(const Outcome&) const = default;
};

QString Describe(const Outcome& o) {
    return QStringLiteral("game %1 deal %2 dan %3 nokori %4 kiroku %5 hij %6 panel %7 cursor %8 "
                          "boxes [%9]")
        .arg(static_cast<int>(o.game))
        .arg(o.deal)
        .arg(o.dan)
        .arg(o.nokori)
        .arg(QString::fromStdString(o.kiroku))
        .arg(o.hij)
        .arg(o.panel)
        .arg(o.cursor.stock ? QStringLiteral("stock") : QString::number(o.cursor.cell))
        .arg(o.boxes.join(QStringLiteral(" | ")));
}

enum class Situation { Panel, Table, Flight, Won };

constexpr game::DealNumber kDeal = 1; // winnable in Tamore

} // namespace

class TableKeysShellTest : public QObject {
    Q_OBJECT

    // Every window that closes waits for its files to reach the disk, so a busy disk slows
    // every row: the limit is a row's, never the whole function's.
    test_support::RowWatchdog rowLimit;

    // One folder for each window, kept while the test runs: a window's files' thread may still
    // write when the next window opens, and must never find its folder being removed.
    std::vector<std::unique_ptr<QTemporaryDir>> stateDirectories;
    // Deal 1 after its opening deal, and the same deal one pair from its end with that pair's
    // places: played to once, then kept in each window's folder, so that a window opens there at
    // once instead of waiting on the deal's animation in every row.
    QByteArray dealt;
    QByteArray onePairLeft;
    std::pair<int, int> lastPair;

    std::unique_ptr<shell::MainWindow> Open(const QByteArray& keptGame = {}) {
        stateDirectories.push_back(std::make_unique<QTemporaryDir>());
        const QString folder = stateDirectories.back()->path();
        shell::StartOptions options;
        if (keptGame.isEmpty()) {
            options.deal = kDeal;
        } else {
            QFile file(folder + QStringLiteral("/game"));
            if (!file.open(QIODevice::WriteOnly) || file.write(keptGame) != keptGame.size())
                return nullptr;
        }
        auto window = std::make_unique<shell::MainWindow>(options, folder);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        return window;
    }

    static bool Still(shell::MainWindow& window) {
        return QTest::qWaitFor([&] { return !window.Form().Animating() && !window.Solving(); },
                               20000);
    }

    static QByteArray Kept(const ui::TForm1& form) {
        saved::SavedGame saved = form.Save();
        // The pairs below are taken past the form's record, which a kept game must agree with.
        saved.mostPairs = static_cast<int>(saved.kiroku.size() / 4);
        return QByteArray::fromStdString(saved::EncodeSavedGame(saved));
    }

    // Plays deal 1 to its opening deal and to one pair from its end, once.
    bool PlayToTheKeptGames() {
        if (!dealt.isEmpty())
            return true;
        auto window = Open();
        if (!window)
            return false;
        ui::TForm1& form = window->Form();
        window->Panel()->Button1->click();
        if (!Still(*window))
            return false;
        dealt = Kept(form);
        // Every pair of a winning line but the last, taken by the rules.
        form.state.dan = game::kDeckSize / 4;
        const auto line = solver::Solve(form.state).line;
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
            form.state.RemovePair({form.state.CellAt(form.state.CellOfDealIndex(line[k].first)),
                                   form.state.CellAt(form.state.CellOfDealIndex(line[k].second))});
        onePairLeft = Kept(form);
        lastPair = line.back();
        return true;
    }

    // A window of deal 1 brought to the situation, its keys on the table where there is one.
    std::unique_ptr<shell::MainWindow> In(Situation situation) {
        if (situation == Situation::Panel)
            return Open();
        if (!PlayToTheKeptGames())
            return nullptr;
        auto window = Open(situation == Situation::Won ? onePairLeft : dealt);
        if (!window || !Still(*window))
            return nullptr;
        ui::TForm1& form = window->Form();
        if (situation == Situation::Flight) {
            window->MenuAction("N7")->trigger();
            return form.table.timeon ? std::move(window) : nullptr;
        }
        if (situation == Situation::Won) {
            // The last pair by keys; the success question is answered No.
            BoxAnswerer answerer;
            for (const int p : {lastPair.first, lastPair.second}) {
                form.cursor.ToCell(form.state.CellOfDealIndex(p));
                QTest::keyClick(window->windowHandle(), Qt::Key_Space);
            }
            if (!Still(*window) || form.state.nokori != 0 || answerer.texts.size() != 1)
                return nullptr;
            // The box gone, the window has the keys back, as the desktop gives them back.
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window.get()))
                return nullptr;
        }
        return window;
    }

    static Outcome Read(shell::MainWindow& window, const QStringList& boxes = {}) {
        ui::TForm1& form = window.Form();
        return {form.state.game,     form.state.dealNumber, form.state.dan,
                form.state.nokori,   form.state.kiroku,     form.state.hij,
                form.Panel1.Visible, form.CursorAt(),       boxes};
    }

private slots:
    void init() { rowLimit.Arm(); }
    void cleanup() { rowLimit.Disarm(); }

    void commandKeysDoWhatTheirMenuItemsDo_data() {
        QTest::addColumn<int>("situation");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("item");
        const std::pair<const char*, Situation> situations[] = {{"panel", Situation::Panel},
                                                                {"table", Situation::Table},
                                                                {"flight", Situation::Flight},
                                                                {"won", Situation::Won}};
        struct Command {
            const char* name;
            int key;
            int modifiers;
            const char* item;
        };
        const Command commands[] = {
            {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, "N2"},
            {"F5", Qt::Key_F5, 0, "N3"},
            {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "N4"},
            {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Redo"},
            {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, "Redo"},
            {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, "Exit1"},
            {"H", Qt::Key_H, 0, "N8"},
            {"D", Qt::Key_D, 0, "N7"},
            {"W", Qt::Key_W, 0, "WinningMove"},
            {"B", Qt::Key_B, 0, "BackToWinnable"},
        };
        for (const auto& [where, situation] : situations)
            for (const Command& command : commands)
                QTest::addRow("%s %s", command.name, where)
                    << static_cast<int>(situation) << command.key << command.modifiers
                    << QString(command.item);
    }

    void commandKeysDoWhatTheirMenuItemsDo() {
        QFETCH(int, situation);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, item);
        const Situation where = static_cast<Situation>(situation);
        Outcome byMenu;
        {
            auto window = In(where);
            QVERIFY(window);
            BoxAnswerer answerer;
            window->MenuAction(item.toUtf8().constData())->trigger();
            QVERIFY(Still(*window));
            byMenu = Read(*window, answerer.texts);
        }
        auto window = In(where);
        QVERIFY(window);
        BoxAnswerer answerer;
        QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        QVERIFY(Still(*window));
        Outcome byKey = Read(*window, answerer.texts);
        // The letters belong to the table: on the panel they do nothing.
        if (where == Situation::Panel && modifiers == 0 && key != Qt::Key_F5) {
            auto untouched = In(where);
            QVERIFY(Still(*untouched));
            QVERIFY2(byKey == Read(*untouched), qPrintable(Describe(byKey)));
            return;
        }
        // A new game draws its number from the clock: any new number will do.
        for (Outcome* outcome : {&byKey, &byMenu})
            if (outcome->deal != kDeal)
                outcome->deal = 0;
        QVERIFY2(byKey == byMenu,
                 qPrintable("by key:  " + Describe(byKey) + "\nby menu: " + Describe(byMenu)));
    }

    // While the close question is open, no key reaches the game; No leaves it as it was.
    void noKeyActsDuringTheCloseQuestion() {
        auto window = In(Situation::Table);
        QVERIFY(window);
        const Outcome before = Read(*window);
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = true;
            for (const auto& [key, modifiers] : {std::pair{Qt::Key_N, Qt::ControlModifier},
                                                 {Qt::Key_F5, Qt::NoModifier},
                                                 {Qt::Key_Z, Qt::ControlModifier},
                                                 {Qt::Key_Y, Qt::ControlModifier},
                                                 {Qt::Key_H, Qt::NoModifier},
                                                 {Qt::Key_D, Qt::NoModifier},
                                                 {Qt::Key_P, Qt::NoModifier},
                                                 {Qt::Key_T, Qt::NoModifier},
                                                 {Qt::Key_R, Qt::NoModifier},
                                                 {Qt::Key_S, Qt::NoModifier},
                                                 {Qt::Key_W, Qt::NoModifier},
                                                 {Qt::Key_B, Qt::NoModifier}})
                QTest::keyClick(window->windowHandle(), key, modifiers);
            QTest::keyClick(window->windowHandle(), Qt::Key_Z,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(QApplication::activeModalWidget(), box);
            box->button(QMessageBox::No)->click();
        });
        window->MenuAction("Exit1")->trigger();
        QVERIFY(asked);
        QVERIFY(Still(*window));
        QVERIFY2(Read(*window) == before, qPrintable(Describe(Read(*window))));
        QVERIFY(window->isVisible());
    }

    // On the table the word's h asks a hint, which marks a pair for a moment and opens no box
    // while a pair is left; the credit still follows the word's last letter.
    void typedCreditWordStillShowsTheCredit() {
        auto window = In(Situation::Table);
        QVERIFY(window);
        BoxAnswerer answerer;
        for (const char key : std::string("holonik"))
            QTest::keyClick(window->windowHandle(), key);
        QVERIFY(Still(*window));
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("このソフトの作者はホロニクです")});
        // The hint showed the opening's first pair, the fours of cells 2 and 6.
        QCOMPARE(window->Form().state.hij, 3);
    }

    // P, T, Shift+T, R and S move the cursor at most: the game, its marks and its hint's walk
    // stay as they were, during a flight as well.
    void findingKeysChangeNothingButTheCursor() {
        for (const Situation where : {Situation::Table, Situation::Flight, Situation::Won}) {
            auto window = In(where);
            QVERIFY(window);
            ui::TForm1& form = window->Form();
            const auto marks = form.state.trm;
            BoxAnswerer answerer;
            Outcome before = Read(*window, answerer.texts);
            for (const auto& [key, modifiers] : {std::pair{Qt::Key_P, Qt::NoModifier},
                                                 {Qt::Key_T, Qt::NoModifier},
                                                 {Qt::Key_T, Qt::ShiftModifier},
                                                 {Qt::Key_R, Qt::NoModifier},
                                                 {Qt::Key_S, Qt::NoModifier}}) {
                QTest::keyClick(window->windowHandle(), key, modifiers);
                QVERIFY(form.state.trm == marks);
            }
            QVERIFY(Still(*window));
            Outcome after = Read(*window, answerer.texts);
            before.cursor = after.cursor = {};
            QVERIFY2(after == before, qPrintable(Describe(after)));
        }
    }
};

QTEST_MAIN(TableKeysShellTest)
#include "TableKeysShellTest.moc"
