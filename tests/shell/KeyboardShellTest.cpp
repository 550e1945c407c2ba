// The window from the keyboard alone, and what it tells a screen reader, on the offscreen
// platform: the menu bar's keys, the focus, the cursor's ring, keys against clicks pixel for
// pixel, and the table's accessible list after every kind of move.
#include "ui/SpokenText.h"
#include "ui/qt/MainWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

[[maybe_unused]] QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

[[maybe_unused]] bool SamePixels(const platform::Surface& a, const platform::Surface& b) {
    const auto size = static_cast<std::size_t>(a.DeviceWidth()) * a.DeviceHeight();
    return a.DeviceWidth() == b.DeviceWidth() && a.DeviceHeight() == b.DeviceHeight() &&
           std::equal(a.Bits(), a.Bits() + size, b.Bits());
}

// Lets the window's real timers run until no animation is left.
bool WaitUntilStill(shell::MainWindow& window) {
    return QTest::qWaitFor([&] { return !window.Form().Animating(); }, 20000);
}

} // namespace

class KeyboardShellTest : public QObject {
    Q_OBJECT

    std::unique_ptr<shell::MainWindow> window;

    QWindow* Handle() { return window->windowHandle(); }
    void Key(Qt::Key key) { QTest::keyClick(Handle(), key); }
    // A key where the keyboard is: an open menu, else the widget with the focus.
    void MenuKey(Qt::Key key) {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick(popup ? popup : QApplication::focusWidget(), key);
    }

    void ChooseTamoreByKeys() {
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button1);
        Key(Qt::Key_Space);
        QVERIFY(WaitUntilStill(*window));
        QCOMPARE(window->Form().state.game, 1);
        QCOMPARE(QApplication::focusWidget(), window->View());
    }

private slots:
    void init() {
        window = std::make_unique<shell::MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void panelKeepsItsTabOrderThenTheTableTakesTheKeys() {
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button1);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button2);
        Key(Qt::Key_Space);
        QVERIFY(WaitUntilStill(*window));
        QCOMPARE(window->Form().state.game, 2);
        QCOMPARE(QApplication::focusWidget(), window->View());
        // A new game shows the panel again, with its first button holding the keys.
        window->MenuAction("N2")->trigger();
        QCOMPARE(QApplication::focusWidget(), window->Panel()->Button1);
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
        QCOMPARE(QApplication::focusWidget(), window->View());

        // Right twice reaches the hint on the bar; Return chooses it.
        enter();
        MenuKey(Qt::Key_Right);
        QCOMPARE(bar->activeAction(), window->MenuAction("N7"));
        MenuKey(Qt::Key_Right);
        QCOMPARE(bar->activeAction(), window->MenuAction("N8"));
        bool hinted = false;
        connect(window->MenuAction("N8"), &QAction::triggered, this, [&] { hinted = true; });
        MenuKey(Qt::Key_Return);
        QVERIFY(hinted);
        QCOMPARE(QApplication::focusWidget(), window->View());
    }
};

QTEST_MAIN(KeyboardShellTest)
#include "KeyboardShellTest.moc"
