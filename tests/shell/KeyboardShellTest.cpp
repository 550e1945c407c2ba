// The window from the keyboard alone, and what it tells a screen reader, on the offscreen
// platform: the menu bar's keys, the focus, the cursor's ring, keys against clicks pixel for
// pixel, and the table's accessible list after every kind of move.
#include "a11y/SpokenText.h"
#include "shell/window/MainWindow.h"
#include "table/Geometry.h"
#include "tests/support/RowWatchdog.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

bool SamePixels(const platform::Surface& a, const platform::Surface& b) {
    if (a.DeviceWidth() != b.DeviceWidth() || a.DeviceHeight() != b.DeviceHeight())
        return false;
    for (int y = 0; y < a.DeviceHeight(); ++y)
        for (int x = 0; x < a.DeviceWidth(); ++x)
            if (a.DevicePixelAt(x, y) != b.DevicePixelAt(x, y))
                return false;
    return true;
}

// Lets the window's real timers run until no animation is left.
bool WaitUntilStill(shell::MainWindow& window) {
    return QTest::qWaitFor([&] { return !window.Form().Animating(); }, 20000);
}

// Where a mouse player would press a card: near the top of its strip, not at its centre.
QPoint CardPoint(const ui::TForm1& form, int cell) {
    const int columns = form.state.ColumnCount();
    return {table::kTableLeft + table::kCardWidth * (cell % columns) + 10,
            table::kTableTop + form.table.tatey * (cell / columns) + 5};
}

QPoint StockPoint(const ui::TForm1& form) {
    return {table::StockBackLeft(form.state.StockGroups()) + 10,
            table::StockTop(table::kOuterHeight) + 10};
}

// The first pair the hint search would show, looked for on a copy of the game.
std::optional<game::HintFind> SomePair(const game::GameState& state) {
    game::GameState copy = state;
    copy.hij = 0;
    return copy.FindHint();
}

} // namespace

class KeyboardShellTest : public QObject {
    Q_OBJECT

    // A limit for each row of a function, where Qt's would take all its rows together.
    test_support::RowWatchdog rowLimit;

    std::unique_ptr<QTemporaryDir> stateDirectory;
    std::unique_ptr<shell::MainWindow> window;

    QWindow* Handle() { return window->windowHandle(); }
    void Key(Qt::Key key) { QTest::keyClick(Handle(), key); }
    // A key where the keyboard is: an open menu, else the widget with the focus.
    void MenuKey(Qt::Key key) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : QApplication::focusWidget(), key);
    }

    void WalkTo(int cell) {
        Key(Qt::Key_Home);
        for (int step = 0; step < cell; ++step)
            Key(Qt::Key_Right);
    }

    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(window->View()); }

    // Every item of the table's list against the cards the form has on its table.
    void CheckAccessibleTable() {
        const ui::TForm1& form = window->Form();
        QAccessibleInterface* table = Table();
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::List);
        QCOMPARE(table->text(QAccessible::Name), QString("場"));
        QCOMPARE(table->text(QAccessible::Description), Text(a11y::TableDescription(form.state)));
        const int cards = form.state.TableCount();
        QCOMPARE(table->childCount(), cards + 1);
        const QAccessibleInterface* focused = table->focusChild();
        for (int cell = 0; cell < cards; ++cell) {
            QAccessibleInterface* item = table->child(cell);
            QCOMPARE(item->role(), QAccessible::ListItem);
            const QString name = Text(a11y::CardName(form.state.CardAt(cell)));
            if (item == focused)
                QVERIFY(item->text(QAccessible::Name).endsWith(name));
            else
                QCOMPARE(item->text(QAccessible::Name), name);
            QCOMPARE(item->text(QAccessible::Description),
                     Text(a11y::PlaceOf(cell, form.state.ColumnCount())));
            const game::Cell place = form.state.CellAt(cell);
            QCOMPARE(item->state().selected,
                     form.state.trm[place.column][place.row] == game::kMarked);
            QCOMPARE(table->indexOfChild(item), cell);
        }
        QAccessibleInterface* stock = table->child(cards);
        QVERIFY(stock->text(QAccessible::Name).endsWith(QString("山札")));
        QCOMPARE(stock->text(QAccessible::Description), Text(a11y::StockDescription(form.state)));
        QVERIFY(stock->actionInterface());
        QCOMPARE(stock->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
    }

    // What the focused item says of the last move: its name up to its own.
    QString Spoken() {
        QAccessibleInterface* focused = Table()->focusChild();
        const QString name = focused ? focused->text(QAccessible::Name) : QString();
        return name.section(QStringLiteral("。"), 0, -2);
    }

    void ChooseTamoreByKeys() {
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button1);
        Key(Qt::Key_Space);
        QVERIFY(WaitUntilStill(*window));
        QCOMPARE(window->Form().state.game, game::GameKind::Tamore);
        QCOMPARE(QApplication::focusWidget(), window->View());
    }

private slots:
    void init() {
        rowLimit.Arm();
        // Each case on files of its own, never the player's.
        stateDirectory = std::make_unique<QTemporaryDir>();
        window = std::make_unique<shell::MainWindow>(shell::StartOptions{}, stateDirectory->path());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        window.reset();
        rowLimit.Disarm();
    }

    void panelKeepsItsTabOrderThenTheTableTakesTheKeys() {
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button1);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button2);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button1);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Space);
        QVERIFY(WaitUntilStill(*window));
        QCOMPARE(window->Form().state.game, game::GameKind::MonteCarlo);
        QCOMPARE(QApplication::focusWidget(), window->View());
        // A new game shows the panel again, with its first button holding the keys.
        window->MenuAction("N2")->trigger();
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button1);
    }

    void returnOnThePanelChoosesTheFocusedGame_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("game");
        QTest::newRow("Return on タモレ")
            << int(Qt::Key_Return) << 0 << int(game::GameKind::Tamore);
        QTest::newRow("Return on モンテカルロ")
            << int(Qt::Key_Return) << 1 << int(game::GameKind::MonteCarlo);
        QTest::newRow("keypad Enter on モンテカルロ")
            << int(Qt::Key_Enter) << 1 << int(game::GameKind::MonteCarlo);
    }
    void returnOnThePanelChoosesTheFocusedGame() {
        QFETCH(int, key);
        QFETCH(int, tabs);
        QFETCH(int, game);
        for (int i = 0; i < tabs; ++i)
            Key(Qt::Key_Tab);
        Key(static_cast<Qt::Key>(key));
        QCOMPARE(int(window->Form().state.game), game);
        QVERIFY(!window->Panel()->isVisible());
        QVERIFY(WaitUntilStill(*window));
        // Only the choice: nothing on the table was pressed.
        QCOMPARE(window->Form().state.han, 0);
    }

    void f10AndALoneAltWalkTheMenuBar_data() {
        QTest::addColumn<bool>("lone_alt");
        QTest::newRow("F10") << false;
        QTest::newRow("lone Alt") << true;
    }
    void f10AndALoneAltWalkTheMenuBar() {
        QFETCH(bool, lone_alt);
        ChooseTamoreByKeys();
        window->Form().keybuf = u"holoni";
        QMenuBar* bar = window->menuBar();
        const auto enter = [&] {
            if (lone_alt) {
                QTest::keyPress(Handle(), Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(Handle(), Qt::Key_Alt);
            } else {
                Key(Qt::Key_F10);
            }
        };
        enter();
        QCOMPARE(bar->activeAction(), window->MenuAction("N1"));
        QCOMPARE(QApplication::focusWidget(), bar);
        QVERIFY(window->Form().keybuf == u"holoni"); // neither key types a character
        while (bar->activeAction())
            MenuKey(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), window->View());

        // Right twice reaches the hint on the bar, Left comes back to the deal, and Return
        // chooses it. (The deal, not the hint: a table without a pair would answer the hint
        // with a message box that nothing here closes.)
        enter();
        MenuKey(Qt::Key_Right);
        QCOMPARE(bar->activeAction(), window->MenuAction("N7"));
        MenuKey(Qt::Key_Right);
        QCOMPARE(bar->activeAction(), window->MenuAction("N8"));
        MenuKey(Qt::Key_Left);
        QCOMPARE(bar->activeAction(), window->MenuAction("N7"));
        const int dan = window->Form().state.dan;
        MenuKey(Qt::Key_Return);
        QCOMPARE(window->Form().state.dan, dan + 1);
        QTRY_COMPARE(QApplication::focusWidget(), window->View());
        QCOMPARE(bar->activeAction(), nullptr);
    }

    void cursorRingShowsFromTheFirstArrowUntilAMousePress() {
        ChooseTamoreByKeys();
        const platform::Surface before = window->Form().table.Image1;
        QVERIFY(!window->View()->CursorShown());
        Key(Qt::Key_Space); // a key press acts, but shows no ring
        QVERIFY(!window->View()->CursorShown());
        Key(Qt::Key_Right);
        QVERIFY(window->View()->CursorShown());
        QCOMPARE(window->View()->CursorRect(),
                 QRect(91, 20, 71, 96 * 0 + window->Form().table.tatey));
        QTest::mouseClick(window->View(), Qt::LeftButton, {}, QPoint(300, 480));
        QVERIFY(!window->View()->CursorShown());
        Key(Qt::Key_Left);
        QVERIFY(window->View()->CursorShown());
        // The ring is drawn over the view, never into the screen image.
        window->Form().state.ClearMarks();
        window->Form().hyouji();
        QVERIFY(SamePixels(window->Form().table.Image1, before));
        const QImage shown = window->View()->grab().toImage();
        QCOMPARE(shown.pixel(20, 20), shell::TableView::kRingOuter);
        QCOMPARE(shown.pixel(21, 21), shell::TableView::kRingInner);
        // Two pixels wide: the card shows again inside them.
        QCOMPARE(shown.pixel(22, 22), QRgb(0xFF000000 | before.Pixel(22, 22)));
    }

    // The same game played by keys in one window and by clicks in another leaves the same
    // screen image after every step: choosing, marking, taking pairs, dealing.
    void keysAndClicksPlayAlike() {
        shell::MainWindow clicked;
        clicked.show();
        QVERIFY(QTest::qWaitForWindowExposed(&clicked));
        clicked.Form().state = window->Form().state;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ui::TForm1& keys = window->Form();

        const auto alike = [&](const char* step) {
            QVERIFY(WaitUntilStill(*window));
            QVERIFY(WaitUntilStill(clicked));
            QVERIFY2(SamePixels(keys.table.Image1, clicked.Form().table.Image1), step);
            QCOMPARE(keys.state.nokori, clicked.Form().state.nokori);
            QCOMPARE(keys.state.dan, clicked.Form().state.dan);
        };
        Key(Qt::Key_Space);
        clicked.Panel()->Button1->click();
        alike("choice");
        for (int move = 0; move < 8 && !keys.state.StockEmpty(); ++move) {
            if (const auto pair = SomePair(keys.state)) {
                for (const game::Cell cell : {pair->first, pair->second}) {
                    const int number = keys.state.CellNumber(cell);
                    const QPoint point = CardPoint(clicked.Form(), number);
                    WalkTo(number);
                    alike("walk");
                    Key(move % 2 ? Qt::Key_Return : Qt::Key_Space);
                    QTest::mouseClick(clicked.View(), Qt::LeftButton, {}, point);
                    alike("press on a card");
                }
            } else {
                Key(Qt::Key_End);
                Key(Qt::Key_End);
                Key(Qt::Key_Space);
                QTest::mouseClick(clicked.View(), Qt::LeftButton, {}, StockPoint(clicked.Form()));
                alike("press on the stock");
            }
        }
        QVERIFY(keys.state.kiroku.size() >= 4);
    }

    // A screen reader may ask at any moment, also while a handler's message box is open and the
    // table is half-way through a change; its questions read the cursor and never move it.
    void screenReaderQuestionsNeverMoveTheCursor() {
        ChooseTamoreByKeys();
        ui::TForm1& form = window->Form();
        QVERIFY(Table());
        WalkTo(10);
        const int dan = form.state.dan;
        form.state.dan = 2; // eight cards: the cursor's place is gone for the moment
        QVERIFY(Table()->focusChild());
        for (int index = 0; index < Table()->childCount(); ++index)
            if (QAccessibleInterface* item = Table()->child(index)) {
                item->state();
                item->text(QAccessible::Name);
            }
        form.state.dan = dan;
        QCOMPARE(form.CursorAt(), (ui::CursorPlace{false, 10}));
    }

    void accessibleTableFollowsEveryMove() {
        // A deal whose table holds a pair once the stock's row is down, as --deal starts it.
        constexpr game::DealNumber kDealWithAPair = 1;
        window.reset();
        shell::StartOptions options;
        options.deal = kDealWithAPair;
        window = std::make_unique<shell::MainWindow>(options, stateDirectory->path());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(Table()); // as a screen reader would, from the start
        // While the panel shows, the list holds the stock and the panel with its buttons.
        QCOMPARE(Table()->childCount(), 2);
        QAccessibleInterface* panel = Table()->child(1);
        QCOMPARE(panel->object(), window->Panel());
        QCOMPARE(Table()->indexOfChild(panel), 1);
        QStringList buttons;
        for (int index = 0; index < panel->childCount(); ++index)
            if (panel->child(index)->role() == QAccessible::Button)
                buttons << panel->child(index)->text(QAccessible::Name);
        QCOMPARE(buttons, (QStringList{"タモレ", "モンテカルロ"}));
        ChooseTamoreByKeys();
        ui::TForm1& form = window->Form();
        CheckAccessibleTable();
        QCOMPARE(Table()->focusChild(), Table()->child(0));

        // A deal through the stock's action.
        const int dan = form.state.dan;
        Table()
            ->child(form.state.TableCount())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(WaitUntilStill(*window));
        QCOMPARE(form.state.dan, dan + 1);
        CheckAccessibleTable();

        // A mark, then a removal: the cards' items are made anew, the spoken move is the
        // focused item's description.
        QCOMPARE(form.state.dealNumber, kDealWithAPair);
        const auto pair = SomePair(form.state);
        QVERIFY2(pair, "the chosen deal has no pair to take");
        const int first = form.state.CellNumber(pair->first);
        WalkTo(first);
        Key(Qt::Key_Space);
        QCOMPARE(Spoken(), QString("選びました"));
        QVERIFY(Table()->focusChild()->state().selected);
        CheckAccessibleTable();
        WalkTo(form.state.CellNumber(pair->second));
        Key(Qt::Key_Space);
        QCOMPARE(Spoken(), Text(a11y::PairTaken(form.state)));
        CheckAccessibleTable();
        QVERIFY(WaitUntilStill(*window));
        CheckAccessibleTable();

        window->MenuAction("N4")->trigger();
        QCOMPARE(Spoken(), Text(a11y::Undone(form.state)));
        QCOMPARE(Table()->focusChild(), Table()->child(first));
        CheckAccessibleTable();
        window->MenuAction("N3")->trigger();
        CheckAccessibleTable();
        QCOMPARE(form.state.TableCount(), 12);
    }
};

QTEST_MAIN(KeyboardShellTest)
#include "KeyboardShellTest.moc"
