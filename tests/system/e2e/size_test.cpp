// The window at other sizes on an X display under a window manager (openbox): 表示 → 拡大 by its
// key to 150 % and a pair taken there by the mouse, a window resized by hand, maximised by its
// title bar, and full screen with F11, a pair taken there too, and left with Escape. Every
// state seen is saved as a screenshot.
//
// Usage: size_test TAMORE CARDS_PNG SCREENSHOT_DIR [--scale=2] [QtTest options]

#include "Arguments.h"
#include "Descriptions.h"
#include "Programs.h"
#include "TableGeometry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdlib>

using namespace e2e;

namespace {

QString tamorePath;
QString sheetPath;
QString shotDir;

constexpr int kSettleMs = 800;
constexpr int kTimeoutMs = 25000;

// A card's picture in a view, at its place for `cell` in reading order on a table of four
// columns and rows a card high, at `zoom` (in device pixels of the view, `origin` its corner).
QRect CellOnView(int cell, QPoint origin, double zoom) {
    const double left = kTableLeft + kCardWidth * (cell % kColumns);
    const double top = kTableTop + kCardHeight * (cell / kColumns);
    // Inside the card by a pixel, clear of the smoothing at its edges.
    return QRect(origin.x() + static_cast<int>(std::ceil(left * zoom)) + 2,
                 origin.y() + static_cast<int>(std::ceil(top * zoom)) + 2,
                 static_cast<int>(kCardWidth * zoom) - 4, static_cast<int>(kCardHeight * zoom) - 4);
}

// The mean difference of the colour channels of two pictures of one size: at a zoom that is no
// whole number of device pixels the same card drawn at another place is sampled a little apart.
double MeanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull())
        return 256;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

class AtEverySize : public QObject {
    Q_OBJECT

    QProcess windowManager_;
    QProcess tamore_;
    QString windowId_;
    int shotNumber_ = 0;

    QString Run(const QString& program, const QStringList& arguments) {
        return test_support::RunProgram(program, arguments);
    }

    QImage GrabScreen() const {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
    }

    // The view: where the table's green reaches on the screen, where nothing else is green.
    static QRect FindGreen(const QImage& screen) {
        QRect green;
        const QRect area = screen.rect();
        for (int y = area.top(); y <= area.bottom(); y += 1)
            for (int x = area.left(); x <= area.right(); x += 1)
                if (screen.pixel(x, y) == kGreen) {
                    green |= QRect(x, y, 1, 1);
                    break;
                }
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.right(); x >= area.left(); --x)
                if (screen.pixel(x, y) == kGreen) {
                    green |= QRect(x, y, 1, 1);
                    break;
                }
        return green;
    }

    struct Seen {
        QImage screen;
        QRect view; // on the screen, device pixels
    };

    // Waits for the screen to hold still for a while and for the view to be `size` (when not
    // empty), then saves it.
    Seen Settle(const QString& name, QSize size = {}) {
        QElapsedTimer clock;
        clock.start();
        QImage previous;
        qint64 stillSince = 0;
        Seen seen;
        while (clock.elapsed() < kTimeoutMs) {
            const QImage screen = GrabScreen();
            if (screen != previous) {
                previous = screen;
                stillSince = clock.elapsed();
            } else if (clock.elapsed() - stillSince >= kSettleMs) {
                seen = {screen, FindGreen(screen)};
                if (size.isEmpty() || seen.view.size() == size)
                    break;
            }
            QTest::qWait(100);
        }
        seen.screen.save(QDir(shotDir).filePath(
            QStringLiteral("%1-%2.png").arg(++shotNumber_, 2, 10, QLatin1Char('0')).arg(name)));
        return seen;
    }

    // The table's corner and zoom in a view of that size, device pixels to the game's.
    static std::pair<QPoint, double> TableIn(const QRect& view) {
        const double zoom = std::min(view.width() / 600.0, view.height() / 500.0);
        const QPoint origin(
            view.x() + (view.width() - static_cast<int>(std::lround(600 * zoom))) / 2,
            view.y() + (view.height() - static_cast<int>(std::lround(500 * zoom))) / 2);
        return {origin, zoom};
    }

    void ClickGame(const QRect& view, double x, double y) {
        const auto [origin, zoom] = TableIn(view);
        Run("xdotool",
            {"mousemove", QString::number(origin.x() + static_cast<int>((x + 0.5) * zoom)),
             QString::number(origin.y() + static_cast<int>((y + 0.5) * zoom)), "click", "1"});
        QTest::qWait(150);
    }

    // Deal 46's first two cards are a pair side by side: taken by the mouse, the third card
    // closes up into the first cell. The same picture, at the same size, drawn anew there.
    void TakeTheFirstPair(const Seen& before, const QString& name) {
        const auto [origin, zoom] = TableIn(before.view);
        const QImage third = before.screen.copy(CellOnView(2, origin, zoom));
        ClickGame(before.view, 55, 40);
        ClickGame(before.view, 126, 40);
        const Seen after = Settle(name, before.view.size());
        const QImage first = after.screen.copy(CellOnView(0, origin, zoom));
        const QImage before0 = before.screen.copy(CellOnView(0, origin, zoom));
        // The first card is gone from its cell, and the third shows there.
        const double gone = MeanDifference(first, before0);
        const double closedUp = MeanDifference(first, third);
        QVERIFY2(gone > 20 && closedUp < 6,
                 qPrintable(QStringLiteral("the first cell at %1 differs from the card it held by "
                                           "%2 and from the third card by %3 on average")
                                .arg(RectText(CellOnView(0, origin, zoom)))
                                .arg(gone)
                                .arg(closedUp)));
    }

    // The table is centred in the view at the largest size that fits: its first card's left
    // outline is where that size puts it.
    void CheckTableFits(const Seen& seen) {
        const auto [origin, zoom] = TableIn(seen.view);
        const int y = origin.y() + static_cast<int>(60 * zoom);
        int found = -1;
        for (int x = seen.view.left(); x <= seen.view.right() && found < 0; ++x)
            if (seen.screen.pixel(x, y) != kGreen)
                found = x;
        const int expected = origin.x() + static_cast<int>(kTableLeft * zoom);
        QVERIFY2(std::abs(found - expected) <= 2,
                 qPrintable(QStringLiteral("in the view %1 the first card starts at x %2, not %3")
                                .arg(RectText(seen.view))
                                .arg(found)
                                .arg(expected)));
    }

    void StartGame() {
        if (tamore_.state() == QProcess::Running) {
            tamore_.kill();
            tamore_.waitForFinished(5000);
        }
        windowId_.clear();
        const QString problem = test_support::StartGame(tamore_, tamorePath, GameEnvironment(scale),
                                                        {"--deal", "46", "--game", "tamore"});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QElapsedTimer clock;
        clock.start();
        while (windowId_.isEmpty() && clock.elapsed() < kTimeoutMs) {
            windowId_ =
                Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                QString::number(tamore_.processId()), "--name", "Ver\\.1\\.2"})
                    .section('\n', 0, 0);
            if (windowId_.isEmpty())
                QTest::qWait(200);
        }
        QVERIFY2(!windowId_.isEmpty(), "no visible window titled \"... Ver.1.2\" appeared");
        Run("xdotool", {"windowactivate", "--sync", windowId_});
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir(shotDir).mkpath("."));
        for (const QString& old : QDir(shotDir).entryList({"*.png"}, QDir::Files))
            QDir(shotDir).remove(old);
        windowManager_.start("openbox", {});
        QVERIFY2(windowManager_.waitForStarted(10000), "cannot start openbox");
        QTest::qWait(500);
    }

    void cleanupTestCase() {
        for (QProcess* process : {&tamore_, &windowManager_})
            if (process->state() == QProcess::Running) {
                process->kill();
                process->waitForFinished(5000);
            }
    }

    void zoomKeysAndAPairAt150PerCent() {
        StartGame();
        const Seen start = Settle("100", QSize(600, 500) * scale);
        QCOMPARE(start.view.size(), QSize(600, 500) * scale);
        Run("xdotool", {"key", "ctrl+plus"});
        Run("xdotool", {"key", "ctrl+equal"});
        const Seen zoomed = Settle("150", QSize(900, 750) * scale);
        QCOMPARE(zoomed.view.size(), QSize(900, 750) * scale);
        TakeTheFirstPair(zoomed, "150-pair-taken");
        Run("xdotool", {"key", "ctrl+0"});
        QCOMPARE(Settle("back-to-100", QSize(600, 500) * scale).view.size(),
                 QSize(600, 500) * scale);
    }

    void resizedByHandAndMaximised() {
        StartGame();
        Settle("before-resize", QSize(600, 500) * scale);
        Run("xdotool",
            {"windowsize", windowId_, QString::number(1000 * scale), QString::number(640 * scale)});
        const Seen wide = Settle("resized-wide");
        QVERIFY2(wide.view.width() >= 990 * scale,
                 qPrintable("the view is " + RectText(wide.view)));
        CheckTableFits(wide);
        // A double click on the title bar, above the menu bar, maximises the window under
        // openbox.
        Run("xdotool", {"mousemove", QString::number(wide.view.center().x()),
                        QString::number(wide.view.top() - 18 * scale - 10), "click", "--repeat",
                        "2", "--delay", "80", "1"});
        const Seen maximised = Settle("maximised");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QVERIFY2(maximised.view.width() >= screen.width() - 4,
                 qPrintable("maximised, the view is " + RectText(maximised.view)));
        CheckTableFits(maximised);
    }

    void fullScreenWithAPairAndEscape() {
        StartGame();
        Settle("before-full-screen", QSize(600, 500) * scale);
        Run("xdotool", {"key", "F11"});
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const Seen full = Settle("full-screen");
        QVERIFY2(full.view.width() == screen.width() && full.view.bottom() == screen.height() - 1,
                 qPrintable("full screen, the view is " + RectText(full.view)));
        CheckTableFits(full);
        TakeTheFirstPair(full, "full-screen-pair-taken");
        Run("xdotool", {"key", "Escape"});
        QCOMPARE(Settle("left-full-screen", QSize(600, 500) * scale).view.size(),
                 QSize(600, 500) * scale);
    }
};

int main(int argc, char* argv[]) {
    return RunOnXServer<AtEverySize>(argc, argv, tamorePath, sheetPath, shotDir);
}

#include "size_test.moc"
