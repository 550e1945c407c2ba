// The program in English, as a player whose desktop speaks English sees and hears it: a whole
// game from the panel to its end, every message box on the way, the record, the deal dialog and
// both help windows. No Japanese character may show in any widget's text, title, accessible
// name or description, or spoken line.
//
// Run with LANGUAGE=en (or another language the program has no catalogue for).
#include "game/Partners.h"
#include "shell/app/Application.h"
#include "shell/dialogs/HelpWindows.h"
#include "shell/window/MainWindow.h"
#include "tests/support/EnglishText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// A deal the first-pair player wins after dealing from the stock: every kind of move, and the
// success message at the end.
constexpr game::DealNumber kDeal = 1123;
constexpr int kMaxMoves = 200;

// Every text seen, with where it was seen, for the failure message.
struct Seen {
    QStringList japanese;
    // The titles of boxes too narrow to show them whole.
    QStringList cutTitles;
    int texts = 0;

    void Check(const QString& where, const QString& text) {
        if (text.isEmpty())
            return;
        ++texts;
        if (test_support::HasJapanese(text))
            japanese << where + QStringLiteral(": ") + text;
    }
};

void CheckAccessible(Seen& seen, QAccessibleInterface* node, const QString& where, int depth) {
    if (!node || depth > 6)
        return;
    seen.Check(where + QStringLiteral(" name"), node->text(QAccessible::Name));
    seen.Check(where + QStringLiteral(" description"), node->text(QAccessible::Description));
    for (int i = 0; i < node->childCount(); ++i)
        CheckAccessible(seen, node->child(i), where + QStringLiteral("/") + QString::number(i),
                        depth + 1);
}

// The texts of a window and all it holds, as shown and as a screen reader reads them.
void CheckWidget(Seen& seen, QWidget* root) {
    const QString where = root->metaObject()->className();
    seen.Check(where + QStringLiteral(" title"), root->windowTitle());
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QString name = where + QStringLiteral("/") + widget->metaObject()->className();
        seen.Check(name + QStringLiteral(" accessible name"), widget->accessibleName());
        seen.Check(name + QStringLiteral(" accessible description"),
                   widget->accessibleDescription());
        seen.Check(name + QStringLiteral(" tooltip"), widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            seen.Check(name, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            seen.Check(name, button->text());
        if (auto* browser = qobject_cast<QTextBrowser*>(widget))
            seen.Check(name, browser->toPlainText());
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            seen.Check(name, menu->title());
            for (QAction* action : menu->actions())
                seen.Check(name + QStringLiteral(" item"), action->text());
        }
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                seen.Check(name + QStringLiteral(" row"), table->verticalHeaderItem(row)->text());
                for (int column = 0; column < table->columnCount(); ++column) {
                    seen.Check(name + QStringLiteral(" column"),
                               table->horizontalHeaderItem(column)->text());
                    seen.Check(name + QStringLiteral(" cell"), table->item(row, column)->text());
                    seen.Check(name + QStringLiteral(" cell read"),
                               table->item(row, column)->data(Qt::AccessibleTextRole).toString());
                }
            }
        }
    }
    CheckAccessible(seen, QAccessible::queryAccessibleInterface(root), where, 0);
}

// Checks a modal window and closes it: No to a question, OK to a message, Cancel to a
// dialog. Remembers the message boxes' texts.
// Whether a box is wide enough for the desktop to show its title whole in its title bar: the
// title in bold with room for the bar's buttons beside it.
bool TitleFits(const QWidget& box) {
    QFont bold = box.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 100 <= box.width();
}

void CheckAndClose(Seen& seen, QStringList& boxes, QWidget* modal) {
    CheckWidget(seen, modal);
    if (!TitleFits(*modal))
        seen.cutTitles << modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxes << box->text();
        QAbstractButton* answer = box->button(QMessageBox::No);
        (answer ? answer : box->buttons().constFirst())->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    }
}

QPoint PointOf(const platform::Rect& rect) {
    return {rect.left + 5, rect.top + 5};
}

} // namespace

class EnglishShellTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir stateDirectory;
    std::unique_ptr<shell::MainWindow> window;
    Seen seen;
    QStringList boxes;
    // Whatever modal window opens is checked and closed; a case may answer the next one itself.
    QTimer modalWatch;
    std::function<void(QWidget*)> answerNext;

    bool WaitUntilStill() {
        return QTest::qWaitFor([this] { return !window->Form().Animating(); }, 20000);
    }

    // What the table's accessible interface says now: the focused place's name carries the
    // words of the last move.
    void CheckSpoken() {
        CheckAccessible(seen, QAccessible::queryAccessibleInterface(window->View()),
                        QStringLiteral("table"), 0);
    }

    void Click(const platform::Rect& rect) {
        QTest::mouseClick(window->View(), Qt::LeftButton, {}, PointOf(rect));
    }

    void Trigger(const char* item) {
        QAction* action = window->MenuAction(item);
        QVERIFY2(action, item);
        action->trigger();
    }

private slots:
    void initTestCase() {
        QVERIFY(stateDirectory.isValid());
        window = std::make_unique<shell::MainWindow>(shell::StartOptions{}, stateDirectory.path());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        modalWatch.setInterval(20);
        connect(&modalWatch, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (answerNext)
                std::exchange(answerNext, {})(modal);
            else
                CheckAndClose(seen, boxes, modal);
        });
        modalWatch.start();
    }

    void windowAndPanelAreEnglish() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Tamore"));
        QCOMPARE(window->Panel()->Button1->text(), QStringLiteral("Tamore"));
        QCOMPARE(window->Panel()->Button2->text(), QStringLiteral("Monte Carlo"));
        QStringList bar;
        for (QAction* action : window->menuBar()->actions())
            bar << action->text();
        QCOMPARE(bar, (QStringList{"Game", "Deal Cards", "Hint", "Record", "View", "Help"}));
        // Before a game is chosen, the hint says that no card can be taken.
        Trigger("N8");
        QTRY_COMPARE(boxes.size(), 1);
        QCOMPARE(boxes.last(), QStringLiteral("No card can be taken."));
        CheckWidget(seen, window.get());
        QVERIFY2(seen.japanese.isEmpty(), qPrintable(seen.japanese.join('\n')));
    }

    void aWholeGameIsEnglishToItsEnd() {
        bool asked = false;
        answerNext = [this, &asked](QWidget* modal) {
            CheckWidget(seen, modal);
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            asked = dialog != nullptr;
            if (dialog) {
                dialog->setIntValue(static_cast<int>(kDeal));
                dialog->accept();
            }
        };
        Trigger("DealByNumber");
        QVERIFY(asked);
        window->Panel()->Button1->click();
        QVERIFY(WaitUntilStill());
        CheckSpoken();
        ui::TForm1& form = window->Form();
        int moves = 0;
        bool ended = false;
        while (!ended && moves++ < kMaxMoves) {
            const std::optional<int> first =
                game::NextTakeable(form.state, form.state.TableCount(), game::Direction::Forward);
            const int boxesBefore = static_cast<int>(boxes.size());
            if (first) {
                const int second = game::PartnersOf(form.state, *first).front();
                Click(form.PlaceRect({false, *first}));
                CheckSpoken();
                Click(form.PlaceRect({false, second}));
            } else if (form.state.StockCount() > 0) {
                Click(form.PlaceRect({true, 0}));
            }
            QVERIFY(WaitUntilStill());
            // The success or the stuck message comes at the end of the closing-up, answered No.
            QTest::qWait(100);
            ended = boxes.size() > boxesBefore || (!first && form.state.StockCount() == 0);
            CheckSpoken();
        }
        QVERIFY2(ended, "the game came to no end");
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(boxes.last(), QStringLiteral("You won! Play again?"));
        QVERIFY2(seen.japanese.isEmpty(), qPrintable(seen.japanese.join('\n')));
        QVERIFY2(seen.cutTitles.isEmpty(), qPrintable(seen.cutTitles.join('\n')));
    }

    void recordDealDialogAndCloseQuestionAreEnglish() {
        for (const char* item : {"ShowRecord", "DealByNumber", "Exit1"}) {
            Trigger(item);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        QCOMPARE(boxes.last(), QStringLiteral("Do you want to quit?"));
        QVERIFY2(seen.japanese.isEmpty(), qPrintable(seen.japanese.join('\n')));
        QVERIFY2(seen.cutTitles.isEmpty(), qPrintable(seen.cutTitles.join('\n')));
    }

    void helpWindowsAreEnglish() {
        Trigger("HowToPlay");
        auto* help = window->findChild<shell::HowToPlayWindow*>();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("How to Play"));
        QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Monte Carlo")));
        CheckWidget(seen, help);
        help->close();
        Trigger("About");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(boxes.last().contains(QStringLiteral("Holonik")));
        QVERIFY2(seen.japanese.isEmpty(), qPrintable(seen.japanese.join('\n')));
        // The scan saw the texts it was meant to see, not an empty window.
        QVERIFY2(seen.texts > 300, qPrintable(QString::number(seen.texts)));
    }

    void cleanupTestCase() {
        // Yes to the close question would end the program; the window goes without asking.
        window.reset();
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    shell::SetUpApplication(application);
    EnglishShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EnglishShellTest.moc"
