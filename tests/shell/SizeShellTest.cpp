// The table at any size, on an offscreen screen of 2560 × 1600: the picture's size and scale,
// clicks landing on the cards under the pointer, the ring, the panel and the accessible places
// where the cards show, the zoom's steps and full screen, and the size remembered, fitted to the
// screen and read safely from the settings file.
#include "shell/app/Application.h"
#include "shell/dialogs/HelpWindows.h"
#include "shell/window/MainWindow.h"
#include "table/Geometry.h"
#include "ui/FormLayout.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tamore/tamore.conf");
}

void WriteSettings(const QByteArray& contents) {
    QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).path()));
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// The view's logical pixel that shows the middle of the game's pixel (x, y), worked out from
// the table's corner and its zoom alone.
QPoint ViewPointOf(const shell::TableFit& fit, double x, double y) {
    return fit.origin + QPoint(static_cast<int>(std::floor((x + 0.5) * fit.zoom)),
                               static_cast<int>(std::floor((y + 0.5) * fit.zoom)));
}

} // namespace

class SizeShellTest : public QObject {
    Q_OBJECT

    QTemporaryDir stateDirectory;

    std::unique_ptr<shell::MainWindow> Create(shell::StartOptions options = {}) {
        return std::make_unique<shell::MainWindow>(options, stateDirectory.path());
    }

    // A Tamore game of deal 46 shown, its opening deal under way.
    std::unique_ptr<shell::MainWindow> Dealing() {
        shell::StartOptions options;
        options.deal = 46;
        options.game = game::GameKind::Tamore;
        auto window = Create(options);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    // The same after its opening deal, its first two cards a pair side by side.
    std::unique_ptr<shell::MainWindow> Dealt() {
        auto window = Dealing();
        if (!window)
            return nullptr;
        const ui::TForm1& form = window->Form();
        if (!QTest::qWaitFor([&] { return form.state.dan == 4 && !form.Animating(); }, 10000))
            return nullptr;
        return window;
    }

private slots:
    void initTestCase() { QVERIFY(QApplication::primaryScreen()->size() == QSize(2560, 1600)); }
    void init() { QFile::remove(SettingsPath()); }

    void theTableTakesEachSize_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("scale");
        QTest::newRow("100 %") << 100 << 1;
        QTest::newRow("150 %, drawn at 2 and shown smaller") << 150 << 2;
        QTest::newRow("200 %") << 200 << 2;
        QTest::newRow("275 %, drawn at 3 and shown smaller") << 275 << 3;
    }
    void theTableTakesEachSize() {
        QFETCH(int, percent);
        QFETCH(int, scale);
        const double zoom = percent / 100.0;
        auto window = Dealt();
        QVERIFY(window);
        window->ZoomTo(zoom);
        const QSize size(static_cast<int>(std::lround(600 * zoom)),
                         static_cast<int>(std::lround(500 * zoom)));
        QTRY_COMPARE(window->View()->size(), size);
        const shell::TableFit fit = window->View()->Fit();
        QCOMPARE(fit.zoom, zoom);
        QCOMPARE(fit.origin, QPoint());
        QTRY_COMPARE(window->Scale(), scale);
        QCOMPARE(window->View()->grab().size(), size);
        ui::TForm1& form = window->Form();

        // The first two cards, by a press and release on each, as the pointer gives them: a pair
        // taken. Just left of the second card's edge is still the first card; the edge column
        // itself belongs to no card and clears the marks.
        QTest::mouseClick(window->View(), Qt::LeftButton, {}, ViewPointOf(fit, 89, 60));
        QCOMPARE(form.state.trm[0][0], game::kMarked);
        QTest::mouseClick(window->View(), Qt::LeftButton, {}, ViewPointOf(fit, 91, 60));
        QCOMPARE(form.state.trm[0][0], game::kUnmarked);
        QCOMPARE(form.state.han, 0);
        QTest::mouseClick(window->View(), Qt::LeftButton, {}, ViewPointOf(fit, 40, 30));
        QTest::mouseClick(window->View(), Qt::LeftButton, {}, ViewPointOf(fit, 130, 30));
        QCOMPARE(form.state.nokori, 50);

        // The stock's top back takes a press anywhere on it but its left-most and top pixels.
        QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 10000);
        const platform::Rect stock = form.PlaceRect({true, 0});
        QTest::mouseClick(window->View(), Qt::LeftButton, {},
                          ViewPointOf(fit, stock.left + 1, stock.bottom - 1));
        QCOMPARE(form.state.dan, 5);
        QTRY_VERIFY_WITH_TIMEOUT(!form.Animating(), 10000);

        // The keyboard's ring grows with the table: two of its lines, orange then black.
        QTest::keyClick(window->View(), Qt::Key_Right);
        const platform::Rect card = form.PlaceRect(form.CursorAt());
        const QImage shown = window->View()->grab().toImage();
        QCOMPARE(shown.pixel(ViewPointOf(fit, card.left, card.top + 30)),
                 shell::TableView::kRingOuter);
        QCOMPARE(shown.pixel(ViewPointOf(fit, card.left + 1, card.top + 30)),
                 shell::TableView::kRingInner);
        QCOMPARE(shown.pixel(ViewPointOf(fit, card.left + 3, card.top + 30)) & 0xFFFFFF,
                 form.table.Image1.Pixel(card.left + 3, card.top + 30));

        // A screen reader's places are where the cards show on the screen.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->View());
        QVERIFY(table);
        QAccessibleInterface* second = table->child(1);
        const platform::Rect place = form.PlaceRect({false, 1});
        const QPoint corner = window->View()->mapToGlobal(
            fit.origin + QPoint(static_cast<int>(std::floor(place.left * zoom)),
                                static_cast<int>(std::floor(place.top * zoom))));
        QCOMPARE(second->rect().topLeft(), corner);
        QVERIFY(std::abs(second->rect().width() - place.Width() * zoom) <= 1);
        QVERIFY(std::abs(second->rect().height() - place.Height() * zoom) <= 1);
        QCOMPARE(table->childAt(corner.x() + 5, corner.y() + 5), second);
    }

    void theStraightCopyPaintsWhatQtsOwnDrawingDoes() {
        // At 100 % the view copies the screen image's rows straight into the picture it paints
        // into; into a picture of another format Qt draws them. Both, with a card marked and the
        // ring shown, and the straight copy at an offset, give the same pixels.
        auto window = Dealt();
        QVERIFY(window);
        shell::TableView* view = window->View();
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(40, 30));
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(view->CursorShown());
        QImage drawn(view->size(), QImage::Format_RGB888);
        view->render(&drawn);
        const QPoint offset(7, 5);
        QImage copied(view->size() + QSize(offset.x(), offset.y()), QImage::Format_RGB32);
        copied.fill(Qt::magenta);
        view->render(&copied, offset);
        const QImage expected = drawn.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (copied.pixel(x + offset.x(), y + offset.y()) != expected.pixel(x, y))
                    QFAIL(qPrintable(QString("pixel %1, %2 differs").arg(x).arg(y)));
        QCOMPARE(copied.pixel(offset.x() - 1, offset.y() - 1), QColor(Qt::magenta).rgb());
    }

    void aFlightTheViewComposesIsThePictureQtDraws() {
        // While cards fly the view composes the frames from the snapshot and the cards'
        // faces, the screen image left behind: copied straight at 100 %, laid out for Qt to
        // draw into a picture of another format or to scale at 150 %. Each gives the pixels
        // that the screen image brought up to the frame gives, mid-flight.
        auto window = Dealing();
        QVERIFY(window);
        ui::TForm1& form = window->Form();
        // Halfway through the first row's flight, the first card far from where it left.
        QTRY_VERIFY_WITH_TIMEOUT(form.table.ScreenBehind() && form.Timer1.Tag >= 15, 5000);
        shell::TableView* view = window->View();
        QImage composed(view->size(), QImage::Format_RGB32);
        view->render(&composed);
        QImage drawn(view->size(), QImage::Format_RGB888);
        view->render(&drawn);
        QVERIFY(form.table.ScreenBehind());
        QCOMPARE(composed, drawn.convertToFormat(QImage::Format_RGB32));
        // Scaled, from the pieces and then from the screen image caught up.
        const QSize zoomed = view->size() * 3 / 2;
        QImage scaledPieces(zoomed, QImage::Format_RGB32);
        QImage scaledScreen(zoomed, QImage::Format_RGB32);
        const auto renderScaled = [&](QImage& into) {
            QPainter painter(&into);
            painter.scale(1.5, 1.5);
            view->render(&painter);
        };
        renderScaled(scaledPieces);
        QVERIFY(form.table.ScreenBehind());
        form.table.LetViewComposeFlights(false);
        QVERIFY(!form.table.ScreenBehind());
        renderScaled(scaledScreen);
        QCOMPARE(scaledPieces, scaledScreen);
    }

    void twoHundredPerCentIsTheScreenOfScaleTwo() {
        // At 200 % every device pixel is the screen image's own at scale 2, nothing scaled.
        auto window = Dealt();
        QVERIFY(window);
        window->ZoomTo(2.0);
        QTRY_COMPARE(window->Scale(), 2);
        const platform::Surface& image = window->Form().table.Image1;
        const QImage shown = window->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(image.DeviceWidth(), image.DeviceHeight()));
        for (int y = 0; y < shown.height(); y += 3)
            for (int x = 0; x < shown.width(); x += 3)
                if ((shown.pixel(x, y) & 0xFFFFFF) != (image.DevicePixelAt(x, y) & 0xFFFFFF))
                    QFAIL(qPrintable(QString("device pixel %1, %2 differs").arg(x).arg(y)));
    }

    void aLargerSheetIsDrawnWhileCardsFlyAndLetGoAfter() {
        auto window = Dealing();
        QVERIFY(window);
        const ui::TForm1& form = window->Form();
        QVERIFY(form.Animating());
        window->ZoomTo(2.75);
        // The deal goes on at the scale it began, and lands whole.
        QCOMPARE(window->Scale(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(form.state.dan == 4 && !form.Animating(), 10000);
        QTRY_COMPARE(window->Scale(), 3);
        QCOMPARE(form.table.Image4.Scale(), 3);
        QCOMPARE(form.table.Image4.DeviceWidth(), 994 * 3);
        // The green patch is the table's exact green at this scale too.
        QCOMPARE(form.table.Image4.DevicePixelAt(923 * 3 + 5, 288 * 3 + 5),
                 platform::kOpaque | platform::clGreen);
        // Back at 100 %: the built-in sheet, the drawn one gone.
        window->ZoomTo(1.0);
        QCOMPARE(window->Scale(), 1);
        QCOMPARE(form.table.Image4.Scale(), 1);
    }

    void howToPlayOpensBesideTheTable() {
        auto window = Create();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->MenuAction("HowToPlay")->trigger();
        QWidget* help = nullptr;
        QTRY_VERIFY(help = QApplication::activeWindow() != window.get()
                               ? QApplication::activeWindow()
                               : nullptr);
        QTRY_VERIFY(help->isVisible());
        QVERIFY2(help->frameGeometry().left() > window->frameGeometry().right(),
                 qPrintable(QString("help at %1, window to %2")
                                .arg(help->frameGeometry().left())
                                .arg(window->frameGeometry().right())));
        QCOMPARE(help->frameGeometry().top(), window->frameGeometry().top());
        // Where neither side has room, where the desktop puts it; where only the left has,
        // there, on the screen.
        const QRect room(0, 0, 1000, 800);
        QCOMPARE(shell::PlaceBeside({400, 100, 600, 500}, {500, 900}, room), std::nullopt);
        QCOMPARE(shell::PlaceBeside({500, 100, 480, 500}, {450, 900}, room),
                 std::optional(QPoint(50, 0)));
        QCOMPARE(shell::PlaceBeside({10, 300, 480, 500}, {450, 600}, room),
                 std::optional(QPoint(490, 200)));
    }

    void thePanelGrowsWithTheTable() {
        auto window = Create();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const int buttonFont = QFontInfo(window->Panel()->Button1->font()).pixelSize();
        window->ZoomTo(2.0);
        QTRY_COMPARE(window->View()->size(), QSize(1200, 1000));
        shell::ChoicePanel* panel = window->Panel();
        QCOMPARE(panel->geometry(), QRect(432, 300, 338, 274));
        QCOMPARE(panel->Button1->geometry(), QRect(64, 96, 210, 50));
        QCOMPARE(panel->Button2->geometry(), QRect(64, 192, 210, 50));
        QCOMPARE(panel->Label1->font().pixelSize(), 26);
        QVERIFY(std::abs(QFontInfo(panel->Button1->font()).pixelSize() - 2 * buttonFont) <= 1);
        // The menu bar stays the desktop's size.
        QCOMPARE(window->menuBar()->font(), QApplication::font(window->menuBar()));
        // Back at 100 %, as it was made.
        window->ZoomTo(1.0);
        QTRY_COMPARE(panel->geometry(), QRect(216, 150, 169, 137));
        QCOMPARE(panel->Label1->font().pixelSize(), ui::kLabelFontPixelHeight);
        QCOMPARE(QFontInfo(panel->Button1->font()).pixelSize(), buttonFont);
        panel->Button1->click();
        QCOMPARE(window->Form().state.game, game::GameKind::Tamore);
    }

    void theZoomKeysStepThroughTheSizes() {
        auto window = Create();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList seen;
        const auto zoom = [&] { return QString::number(window->View()->Fit().zoom * 100); };
        for (int i = 0; i < 8; ++i) {
            window->MenuAction("ZoomIn")->trigger();
            seen << zoom();
        }
        // 400 % has no room on this screen: the largest that fits, and no further.
        QCOMPARE(seen.mid(0, 5), QStringList({"125", "150", "200", "250", "300"}));
        const double fitted = seen[5].toDouble();
        QVERIFY2(fitted > 300 && fitted < 400, qPrintable(seen[5]));
        QCOMPARE(seen.mid(6), QStringList({seen[5], seen[5]}));
        QVERIFY(window->frameGeometry().height() <= window->screen()->availableGeometry().height());
        window->MenuAction("ZoomOut")->trigger();
        QCOMPARE(zoom(), QString("300"));
        window->MenuAction("ActualSize")->trigger();
        QCOMPARE(zoom(), QString("100"));
        QCOMPARE(window->View()->size(), QSize(600, 500));
        window->MenuAction("ZoomOut")->trigger();
        QCOMPARE(zoom(), QString("100"));
        // A size the player dragged the window to goes to the next step from there.
        window->resize(700, window->height() - 500 + 583);
        QTRY_COMPARE(window->View()->size(), QSize(700, 583));
        window->MenuAction("ZoomIn")->trigger();
        QCOMPARE(zoom(), QString("125"));
    }

    void fullScreenFillsTheScreenAndEscapeLeavesIt() {
        auto window = Dealt();
        QVERIFY(window);
        QAction* fullScreen = window->MenuAction("FullScreen");
        fullScreen->trigger();
        QTRY_VERIFY(window->isFullScreen());
        QVERIFY(fullScreen->isChecked());
        // The table fills the screen's height below the menu bar, centred across its width.
        QTRY_COMPARE(window->geometry().size(), QSize(2560, 1600));
        QTRY_COMPARE(window->View()->width(), 2560);
        const QSize view = window->View()->size();
        const shell::TableFit fit = window->View()->Fit();
        QCOMPARE(fit.Size().height(), window->View()->height());
        QVERIFY(std::abs(2 * fit.origin.x() + fit.Size().width() - view.width()) <= 1);
        QTRY_COMPARE(window->Scale(), shell::DrawingScale(fit.zoom, 1.0));
        QCOMPARE(window->View()->grab().toImage().pixel(5, 5) & 0xFFFFFF, platform::clGreen);
        // A pair by the pointer, full screen.
        QTest::mouseClick(window->View(), Qt::LeftButton, {}, ViewPointOf(fit, 40, 30));
        QTest::mouseClick(window->View(), Qt::LeftButton, {}, ViewPointOf(fit, 130, 30));
        QCOMPARE(window->Form().state.nokori, 50);
        // Remembered: the next window opens full screen.
        {
            auto next = Create();
            next->ShowAsRemembered();
            QTRY_VERIFY(next->isFullScreen());
        }
        // Escape leaves it, with nothing done on the table.
        QTRY_VERIFY_WITH_TIMEOUT(!window->Form().Animating(), 10000);
        window->activateWindow();
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!window->isFullScreen());
        QVERIFY(!fullScreen->isChecked());
        QTRY_COMPARE(window->View()->size(), QSize(600, 500));
    }

    void theSizeIsRememberedBeforeTheFirstFrame() {
        {
            auto window = Create();
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->ZoomTo(1.5);
        }
        // Before it shows, the next window has the size and the drawing scale of its table.
        auto window = Create();
        QCOMPARE(window->View()->sizeHint(), QSize(900, 750));
        QCOMPARE(window->View()->Fit().zoom, 1.5);
        QCOMPARE(window->Scale(), 2);
        QCOMPARE(window->Panel()->size(), QSize(254, 206));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->View()->size(), QSize(900, 750));
    }

    void aRememberedSizeLargerThanTheScreenIsFitted() {
        WriteSettings("[window]\nzoom=400\n");
        auto window = Create();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect room = window->screen()->availableGeometry();
        QVERIFY(window->frameGeometry().height() <= room.height());
        const double zoom = window->View()->Fit().zoom;
        QVERIFY2(zoom > 2.9 && zoom < 4.0, qPrintable(QString::number(zoom)));
        QCOMPARE(window->Scale(), shell::DrawingScale(zoom, 1.0));
    }

    void aBrokenSettingsFileGivesTheDefaultSize_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("words") << QByteArray("[window]\nzoom=large\nfullScreen=maybe\n");
        QTest::newRow("too large") << QByteArray("[window]\nzoom=100000000000000000000\n");
        QTest::newRow("negative") << QByteArray("[window]\nzoom=-150\n");
        QTest::newRow("a fraction") << QByteArray("[window]\nzoom=1.5e2\n");
        QTest::newRow("too small") << QByteArray("[window]\nzoom=1\n");
        QTest::newRow("a variant") << QByteArray("[window]\nzoom=@Variant(\\0\\0\\0\\x7f)\n");
        QTest::newRow("bytes") << QByteArray("\xff\xfe\x01[[window]]\nzoom\x00=\xff\n", 22);
    }
    void aBrokenSettingsFileGivesTheDefaultSize() {
        QFETCH(QByteArray, contents);
        WriteSettings(contents);
        auto window = Create();
        window->ShowAsRemembered();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!window->isFullScreen());
        QCOMPARE(window->View()->size(), QSize(600, 500));
        QCOMPARE(window->Scale(), 1);
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    shell::SetUpApplication(application);
    SizeShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SizeShellTest.moc"
