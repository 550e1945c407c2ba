// The Qt shell on the offscreen platform: menus, panel, close question, fixed client area,
// pointer and key input reaching the form, a card dragged onto its partner.
#include "shell/app/Application.h"
#include "shell/window/CardSheet.h"
#include "shell/window/MainWindow.h"
#include "table/Table.h"
#include "tests/support/Arrange.h"
#include "ui/FormLayout.h"
#include "ui/Version.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Filled by AnswerNextBox while the box is open. An empty text means no box has been answered yet,
// which is what lets a case poll on it.
struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next message box once it is open, and remembers what it showed.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton answer) {
    // The timer fires from whichever event loop runs next, including the nested one of a modal
    // box, so this is called before the action that opens the box. It holds a reference to seen,
    // so the caller's SeenBox has to live until the box is answered.
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // No message box is up yet: arm a new timer and look again on a later pass of the
            // loop. The stack doesn't grow, since this call returns before the next timer fires.
            AnswerNextBox(seen, answer);
            return;
        }
        // Copied before the click, because the click closes the box. The empty braces are the
        // button list, filled by the loop below.
        seen = {box->text(), box->windowTitle(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // The answer must be a standard button the box offers, since button() returns null for one
        // it lacks. The click ends the box and hands control back to the code that opened it.
        box->button(answer)->click();
    });
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// Qt Test runs the void private slots as cases, with init() before and cleanup() after each, so a
// case starts from a new window on the choice panel and leaves no state to the next.
class ShellTest : public QObject {
    Q_OBJECT

private:
    // Declared before the window, so it is destroyed after it: QTemporaryDir deletes its directory
    // when it goes, and the window was given that path.
    std::unique_ptr<QTemporaryDir> stateDirectory;
    std::unique_ptr<shell::MainWindow> window;

private slots:
    // A failed check in here makes Qt Test skip the case itself.
    void init() {
        // Each case on files of its own, never the player's.
        stateDirectory = std::make_unique<QTemporaryDir>();
        // Default options choose no game, so the window opens on the panel.
        window = std::make_unique<shell::MainWindow>(shell::StartOptions{}, stateDirectory->path());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Runs after a failed case too. The window goes first; its directory stays until the next
    // init() replaces it.
    void cleanup() { window.reset(); }

    void applicationKnowsItsTitleAndVersion() {
        // These captions are the Japanese ones, so the run needs a language under which the
        // program speaks Japanese, such as ja_JP or C. Under en_US the title would read Tamore.
        QCOMPARE(window->windowTitle(), Text("タモレ Ver.1.2"));
        QCOMPARE(QApplication::applicationName(), Text("タモレ"));
        QCOMPARE(QApplication::applicationVersion(), QString("1.2.0.0"));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QGuiApplication::desktopFileName(), QString("org.tamore.Tamore"));
    }

    void menuBarFollowsTheMenuTree() {
        const QList<QAction*> bar = window->menuBar()->actions();
        QCOMPARE(bar.size(), 6);
        QCOMPARE(bar[0]->text(), Text("ゲーム"));
        QVERIFY(bar[0]->menu());
        QCOMPARE(bar[1]->text(), Text("カードを配る"));
        // An entry without a menu is a command standing on the bar itself.
        QVERIFY(!bar[1]->menu());
        QCOMPARE(bar[2]->text(), Text("ヒントを出す"));
        QVERIFY(!bar[2]->menu());
        // The window's own commands come after the game's, in one menu of their own.
        QCOMPARE(bar[3]->text(), Text("記録"));
        QVERIFY(bar[3]->menu());
        // The whole list is compared, so a separator would fail it as well, adding an empty text.
        QStringList record;
        for (QAction* item : bar[3]->menu()->actions())
            record << item->text();
        QCOMPARE(record, QStringList({Text("番号を指定して配る..."), Text("成績を見る..."),
                                      Text("まだ勝てるか調べる"), Text("勝てる手を探す"),
                                      Text("勝てる局面まで戻す"), Text("デモを見る")}));
        // How the window shows the game: an option, off at first.
        QCOMPARE(bar[4]->text(), Text("表示"));
        const QList<QAction*> view = bar[4]->menu()->actions();
        QCOMPARE(view.size(), 1);
        QCOMPARE(view[0]->text(), Text("ステータスバー"));
        QVERIFY(view[0]->isCheckable());
        QVERIFY(!view[0]->isChecked());
        // Help comes last, as on every desktop.
        QCOMPARE(bar[5]->text(), Text("ヘルプ"));
        // Caption, a space and the key are joined, so an item without a key ends in a bare space,
        // as the second one expected below does.
        QStringList help;
        for (QAction* item : bar[5]->menu()->actions())
            help << item->text() + " " + item->shortcut().toString(QKeySequence::PortableText);
        QCOMPARE(help, QStringList({Text("遊び方 F1"), Text("このゲームについて ")}));

        const QList<QAction*> items = bar[0]->menu()->actions();
        // The captions stay as they are; the desktop's keys stand beside them.
        const QStringList expected = {"新規ゲーム", "ゲームをやり直す", "-", "元に戻す", "取り直す",
                                      "-",          "勝てる配りだけ",   "-", "終了"};
        const QStringList shortcuts = {"Ctrl+N", "F5", "", "Ctrl+Z", "Ctrl+Shift+Z",
                                       "",       "",   "", "Ctrl+Q"};
        // Compared before the loop, which indexes by position: a failed QCOMPARE leaves the case,
        // so the loop can't run past the end of expected. The list of shortcuts must be kept at
        // the same length by hand.
        QCOMPARE(items.size(), expected.size());
        for (int i = 0; i < items.size(); ++i) {
            if (expected[i] == "-") {
                QVERIFY(items[i]->isSeparator());
            } else {
                QCOMPARE(items[i]->text(), expected[i]);
                // shortcut() gives the first key of an action, so a second one, such as Ctrl+Y for
                // 取り直す, doesn't show up here.
                QCOMPARE(items[i]->shortcut().toString(QKeySequence::PortableText), shortcuts[i]);
            }
        }
    }

    void panelStandsAtItsPlaceWithItsTexts() {
        shell::ChoicePanel* panel = window->Panel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), QRect(216, 150, 169, 137));
        // The place above is therefore in the view's coordinates, and the height of the menu bar
        // doesn't enter into it.
        QCOMPARE(panel->parentWidget(), window->View());
        QCOMPARE(panel->Label1->text(), Text("ゲームを選んでください"));
        QCOMPARE(panel->Label1->pos(), QPoint(24, 15));
        QCOMPARE(panel->Button1->text(), Text("タモレ"));
        // The buttons are centred: 32 + 105 = 137, which leaves 32 of the panel's 169 pixels on
        // the right as well.
        QCOMPARE(panel->Button1->geometry(), QRect(32, 48, 105, 25));
        QCOMPARE(panel->Button2->text(), Text("モンテカルロ"));
        QCOMPARE(panel->Button2->geometry(), QRect(32, 96, 105, 25));
        // The label has a size of its own, one pixel above the application font's 12.
        QCOMPARE(panel->Label1->font().pixelSize(), 13);
    }

    void japaneseFontIsUsed() {
        const QFontInfo info(QApplication::font());
        QCOMPARE(QApplication::font().families().first(), Text("ＭＳ Ｐゴシック"));
        // The first family is the one asked for; QFontInfo names the one Qt really matched. The
        // case therefore needs IPAPGothic to be available where it runs.
        QCOMPARE(info.family(), QString("IPAPGothic"));
        QCOMPARE(QApplication::font().pixelSize(), 12);
    }

    void clientAreaStaysFixed() {
        QCOMPARE(window->View()->size(), QSize(600, 500));
        const QSize before = window->size();
        window->resize(900, 800);
        // Lets a resize that was accepted take effect before the sizes are read again.
        QApplication::processEvents();
        QCOMPARE(window->View()->size(), QSize(600, 500));
        QCOMPARE(window->size(), before);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // The view's top edge lies right under the bar, so the bar adds to the window's height and
        // takes nothing from the 500 rows of the view.
        QCOMPARE(window->View()->mapTo(window.get(), QPoint(0, 0)).y(),
                 window->menuBar()->height());
    }

    void closeQuestionAnsweredNoKeepsEverything() {
        // One entry is set by hand before the state is copied, and answering No has to leave it as
        // it is.
        window->Form().state.trm[2][3] = 0;
        const auto before = window->Form().state;
        SeenBox seen;
        // Armed first, because trigger() returns only once the question has been answered; the
        // checks below read seen without waiting.
        AnswerNextBox(seen, QMessageBox::No);
        window->MenuAction("Exit1")->trigger();
        QCOMPARE(seen.text, Text("終了しますか？"));
        QCOMPARE(seen.caption, Text("タモレ"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons.size(), 2);
        // Looks for the word within the joined texts, so neither the order of the buttons nor a
        // mnemonic beside a word, as in はい(&Y), matters.
        QVERIFY2(seen.buttons.join(" ").contains(Text("はい")), qPrintable(seen.buttons.join(" ")));
        QVERIFY(seen.buttons.join(" ").contains(Text("いいえ")));
        QVERIFY(window->isVisible());
        QCOMPARE(window->Form().state.trm, before.trm);
        QCOMPARE(window->Form().state.trjun, before.trjun);
        QVERIFY(window->Panel()->isVisible());
    }

    void closeQuestionAnsweredYesCloses() {
        SeenBox seen;
        AnswerNextBox(seen, QMessageBox::Yes);
        // Closes the window directly where the case above uses the menu, so the question has to
        // come on this way too. The window is only hidden by it: the unique_ptr still owns it
        // until cleanup().
        window->close();
        QCOMPARE(seen.text, Text("終了しますか？"));
        QVERIFY(!window->isVisible());
    }

    void choosingAGameHidesThePanelAndDealsInRealTime() {
        QTest::mouseClick(window->Panel()->Button1, Qt::LeftButton);
        QCOMPARE(window->Form().state.game, game::GameKind::Tamore);
        QVERIFY(!window->Panel()->isVisible());
        // The deal runs on the form's real timers, so its end is waited for. Timer1 gets a wait of
        // its own, while Timer3 must already be off by then.
        QTRY_COMPARE_WITH_TIMEOUT(window->Form().state.dan, 4, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Form().Timer1.Enabled(), 5000);
        QVERIFY(!window->Form().Timer3.Enabled());
        // The view shows the form's screen image.
        const QImage shown = window->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto& image = window->Form().table.Image1;
        // A pixel of Format_RGB32 carries 0xFF in its top byte; the mask removes it before the
        // comparison with the form's own pixel.
        for (const QPoint at : {QPoint(25, 25), QPoint(300, 300), QPoint(470, 400)})
            QCOMPARE(shown.pixel(at) & 0xFFFFFF, image.Pixel(at.x(), at.y()));
    }

    void cardSheetsAreOpaqueAtBothScales() {
        for (const int scale : {1, 2}) {
            const platform::Surface sheet = shell::LoadCardSheet(scale);
            QCOMPARE(sheet.Scale(), scale);
            // 994 by 384 is 14 columns of 71 and 4 rows of 96. At scale 2 the device size is 1988
            // by 768.
            QCOMPARE(QSize(sheet.DeviceWidth(), sheet.DeviceHeight()), QSize(994, 384) * scale);
            for (int y = 0; y < sheet.DeviceHeight(); ++y)
                for (int x = 0; x < sheet.DeviceWidth(); ++x)
                    if ((sheet.DevicePixelAt(x, y) & platform::kOpaque) != platform::kOpaque)
                        QFAIL(qPrintable(QString("see-through pixel at %1, %2 of the sheet at "
                                                 "scale %3")
                                             .arg(x)
                                             .arg(y)
                                             .arg(scale)));
            // The green patch is the table's exact green, every device pixel of it.
            for (int y = 288 * scale; y < 384 * scale; ++y)
                for (int x = 923 * scale; x < 994 * scale; ++x)
                    QCOMPARE(sheet.DevicePixelAt(x, y), platform::kOpaque | platform::clGreen);
        }
    }

    // The screen image as a full redraw, or the new game's picture, would make it now.
    bool ScreenIsAFreshDrawing() {
        // Redraws a second Table made from the window's and compares the two pictures. The
        // function stands among the slots but returns bool, so Qt Test doesn't run it as a case.
        table::Table fresh = window->Form().table;
        if (fresh.ShowsNewGame())
            fresh.ShowNewGame();
        else
            fresh.hyouji(window->Form().state);
        return fresh.Image1 == window->Form().table.Image1;
    }

    void scaleSwitchesOnlyWhenNothingMoves() {
        ui::TForm1& form = window->Form();
        // The starting scale is checked first, or the request for 2 would prove nothing.
        QCOMPARE(window->Scale(), 1);
        // On the choice panel nothing moves: at once, the new game's picture at scale 2.
        window->RequestScale(2);
        QCOMPARE(window->Scale(), 2);
        QCOMPARE(form.table.Image4.Scale(), 2);
        QVERIFY(form.table.ShowsNewGame());
        QVERIFY(ScreenIsAFreshDrawing());

        // During the opening deal the request waits for its end.
        window->Panel()->Button1->click();
        // click() runs the button's handler before it returns, so the deal is already under way
        // here.
        QVERIFY(form.Animating());
        window->RequestScale(1);
        QCOMPARE(window->Scale(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 10000);
        QCOMPARE(form.state.dan, 4);
        // Read without a further wait: the postponed switch must be done by the time the wait
        // above sees the animation over.
        QCOMPARE(window->Scale(), 1);
        QVERIFY(ScreenIsAFreshDrawing());
        // The view shows the new picture.
        const QImage shown = window->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QPoint at : {QPoint(25, 25), QPoint(300, 300), QPoint(470, 400)})
            QCOMPARE(shown.pixel(at) & 0xFFFFFF, form.table.Image1.Pixel(at.x(), at.y()));
    }

    void everyMouseButtonMarksACard() {
        window->Panel()->Button2->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->Form().state.dan == 4 && !window->Form().table.timeon,
                                 10000);
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            // Both buttons click the same card, so the mark left by the first is cleared before
            // the second; otherwise the check would pass without the click doing anything.
            window->Form().state.ClearMarks();
            window->Form().state.han = 0;
            QTest::mouseClick(window->View(), button, {}, QPoint(60, 40));
            QCOMPARE(window->Form().state.trm[0][0], game::kMarked);
        }
    }

    void pressOnThePanelIsNotATableClick() {
        window->Form().state.trm[0][0] = game::kMarked;
        // A bare spot of the panel, below Button2, which ends at 96 + 25 = 121. In the view it is
        // (221, 280). The mark set by hand shows whether the click changed the table.
        QTest::mouseClick(window->Panel(), Qt::LeftButton, {}, QPoint(5, 130));
        QCOMPARE(window->Form().state.trm[0][0], game::kMarked);
    }

    void typedWordReachesTheFormWhateverHasTheFocus() {
        window->Panel()->Button1->setFocus();
        SeenBox seen;
        // The box opens while the letters are being typed and would block the case, so its answer
        // is arranged before the first key.
        AnswerNextBox(seen, QMessageBox::Ok);
        for (const char key : std::string("holonik"))
            QTest::keyClick(window->windowHandle(), key);
        QCOMPARE(seen.text, Text("このソフトの作者はホロニクです"));
        QCOMPARE(window->Form().keybuf, std::u16string(u"holonik"));
    }

    // After F10 and Escape, or a lone Alt, Down and Escape, the bar is left as a click finds it:
    // the first click on ゲーム opens it.
    void leavingTheBarByItsKeysLetsTheNextClickOpenAMenu() {
        QTest::mouseClick(window->Panel()->Button1, Qt::LeftButton);
        QMenuBar* bar = window->menuBar();
        QAction* gameMenu = window->MenuAction("N1");
        // Escape is pressed twice in both ways; they differ in length, 3 keys and 4, which is how
        // the failure message below tells them apart.
        const QList<QList<Qt::Key>> ways = {
            {Qt::Key_F10, Qt::Key_Escape, Qt::Key_Escape},
            {Qt::Key_Alt, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Escape}};
        for (const QList<Qt::Key>& keys : ways) {
            for (const Qt::Key key : keys) {
                QTest::keyClick(window->windowHandle(), key);
                QApplication::processEvents();
            }
            QTest::qWait(50);
            // The pointer comes over the menu, as a hand brings it, and then presses.
            const QPoint place = bar->actionGeometry(gameMenu).center();
            // Built by hand with no button held, so it is a hover and not a drag; sendEvent
            // delivers it to the bar at once.
            QMouseEvent move(QEvent::MouseMove, place, bar->mapToGlobal(place), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            QTest::qWait(50);
            QTest::mouseClick(bar, Qt::LeftButton, {}, place);
            QTRY_VERIFY2_WITH_TIMEOUT(gameMenu->menu()->isVisible(),
                                      qPrintable(QString("after %1 keys").arg(keys.size())), 2000);
            // The second way has to start from a closed menu, or its check would pass on the one
            // left open here.
            gameMenu->menu()->close();
            QApplication::processEvents();
        }
    }

    // The answer comes from a thread of its own, in a plain message box.
    void canStillWinAnswersForThePositionOnTheTable() {
        // On the panel no game is on the table: nothing is asked and nothing answered.
        window->MenuAction("CanStillWin")->trigger();
        QVERIFY(!window->Solving());
        QApplication::processEvents();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        window->Panel()->Button1->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->Form().Animating(), 20000);
        game::GameState& state = window->Form().state;
        // Leaves two cards in the game by their deal indexes. nokori has to agree with the number
        // of flags set in trjunh.
        const auto keepOnly = [&](int p, int q) {
            state.trjunh.fill(0);
            state.trjunh[p] = state.trjunh[q] = 1;
            state.nokori = 2;
        };
        // Neither search has a bound: they rely on the deal holding another card of the first
        // one's rank and a card of a different rank. Two cards left of one rank can still be
        // taken; two of different ranks can't.
        int sameRank = 1;
        while (!game::SameRank(state.trjun[0], state.trjun[sameRank]))
            ++sameRank;
        int otherRank = 1;
        while (game::SameRank(state.trjun[0], state.trjun[otherRank]))
            ++otherRank;
        const struct {
            int p, q;
            const char* answer;
        } cases[] = {{0, sameRank, "この局面からまだ勝てます。"},
                     {0, otherRank, "この局面からはもう勝てません。"}};
        for (const auto& c : cases) {
            keepOnly(c.p, c.q);
            // A new SeenBox for each answer, so the text of the previous turn can't satisfy the
            // wait below.
            SeenBox seen;
            AnswerNextBox(seen, QMessageBox::Ok);
            window->MenuAction("CanStillWin")->trigger();
            // trigger() returns before the solver's thread is done, so the text is polled. The
            // caption is stored together with it and needs no wait.
            QTRY_COMPARE(seen.text, Text(c.answer));
            QCOMPARE(seen.caption, Text("タモレ"));
        }
    }

    void controlCharactersBreakTheTypedWordAndOtherKeysTypeNothing() {
        QWindow* handle = window->windowHandle();
        for (const char key : std::string("holoni"))
            QTest::keyClick(handle, key);
        // Keys that type nothing leave the word whole.
        for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_F1})
            QTest::keyClick(handle, key);
        QCOMPARE(window->Form().keybuf, std::u16string(u"holoni"));
        QTest::keyClick(handle, Qt::Key_Return);
        // Without the Return before it this k would complete the word and open its box, and no
        // answer is arranged here to close one.
        QTest::keyClick(handle, 'k');
        QCOMPARE(window->Form().keybuf, std::u16string(u"holoni\rk"));
        // Backspace, Tab and Escape count toward the ten characters like any other.
        for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Tab})
            QTest::keyClick(handle, key);
        // Ten characters now: six letters, Return, k, Backspace and Tab. The Escape that follows
        // is the eleventh and leaves the buffer empty.
        QCOMPARE(window->Form().keybuf, std::u16string(u"holoni\rk\b\t"));
        QTest::keyClick(handle, Qt::Key_Escape);
        QVERIFY(window->Form().keybuf.empty());
    }

    // Through Qt's own events: a card let go outside the window keeps its mark; Escape on the
    // menu bar only leaves the bar, Escape on the table takes the mark off (and still reaches the
    // typed word); a card dragged onto its partner takes the pair.
    void dragOntoAPartnerTakesThePairAndEscapeTakesAMarkOff() {
        window->Panel()->Button1->click();
        ui::TForm1& form = window->Form();
        QTRY_VERIFY_WITH_TIMEOUT(form.state.dan == 4 && !form.Animating(), 10000);
        // The first two cells get rank 5 and so are partners. The state is changed behind the
        // form's back, hence the redraw and SyncView() that follow.
        test_support::ArrangeRanks(form.state, {5, 5, 8, 9});
        form.hyouji();
        window->SyncView();
        QWidget* view = window->View();
        QTRY_COMPARE(QApplication::focusWidget(), view);
        // Kept to show at the end that taking the mark off restores the very same picture.
        const QImage unmarked = view->grab().toImage();
        const QPoint first(30, 25);
        // One card's width, 71 pixels, to the right of the first point: the neighbouring cell.
        const QPoint second(101, 25);
        const auto drag = [&](QPoint from, QPoint to) {
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, to);
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        };

        // Left of the view and below its 500 rows, so the release falls on no card.
        drag(first, QPoint(-40, 600));
        QCOMPARE(form.state.trm[0][0], game::kMarked);
        QCOMPARE(form.state.nokori, 52);

        QMenuBar* bar = window->menuBar();
        QTest::keyClick(window->windowHandle(), Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), bar);
        // The number of Escapes isn't fixed: an open menu gets the key first, then the widget with
        // the focus, until the bar has no active entry.
        while (bar->activeAction())
            QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::focusWidget(),
                            Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), view);
        QCOMPARE(form.state.trm[0][0], game::kMarked);

        // Six characters, so the Escape is appended as the seventh and stays visible in the
        // buffer.
        form.keybuf = u"holoni";
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QCOMPARE(form.state.trm[0][0], game::kUnmarked);
        QCOMPARE(form.state.han, 0);
        QCOMPARE(form.keybuf, std::u16string(u"holoni\x1b"));
        QCOMPARE(view->grab().toImage(), unmarked);

        const std::uint64_t revision = form.KeptRevision();
        drag(first, second);
        // The pair counts as taken as soon as the button is released; the wait at the end is for
        // the animation alone.
        QCOMPARE(form.state.nokori, 50);
        QVERIFY(form.KeptRevision() != revision);
        QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 10000);
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Sets up the name, version, icon and font that the cases check, so it comes before the first
    // window is made.
    shell::SetUpApplication(application);
    ShellTest test;
    // The exit code is nonzero when a case fails. The arguments go on to Qt Test, so a single case
    // can be run by its name.
    return QTest::qExec(&test, argc, argv);
}

#include "ShellTest.moc"
