// End-to-end run of tamore on an X display: the start screen, the choice of Tamore, a deal from
// the menu bar, the removal of a pair, its undo and a deal from the stock, each state checked
// pixel for pixel against the card sheet. Every state seen is saved as a screenshot.
//
// Usage: e2e_test TAMORE CARDS_PNG SCREENSHOT_DIR [--scale=2] [QtTest options]

#include "Arguments.h"
#include "Descriptions.h"
#include "Programs.h"
#include "SheetMatcher.h"
#include "TableGeometry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace e2e;

namespace {

QString tamorePath;
QString sheetPath;
QString shotDir;

// How long the view must hold still before it counts as settled. The program's timers tick at
// 100 ms at the slowest while anything moves.
constexpr int kSettleMs = 800;
constexpr int kStepTimeoutMs = 25000;
// ゲーム, カードを配る, ヒントを出す, 記録, 表示 and ヘルプ.
constexpr std::size_t kMenuBarItems = 6;

} // namespace

class PlayThrough : public QObject {
    Q_OBJECT

    Sheet sheet_;
    QProcess tamore_;
    QString windowId_;
    QRect window_; // on the screen
    QRect view_;   // on the screen
    int shotNumber_ = 0;
    bool broken_ = false;

    // The table as last checked.
    std::vector<int> cards_;
    int stockCards_ = 0;
    QImage lastView_;

    struct Removal {
        std::vector<int> cards;
        int stockCards = 0;
        QImage view;
    } beforeRemoval_;

    // A settled state: the program's window and its view.
    struct Shot {
        QImage window;
        QImage view;
        QString problem; // empty when the check passed
    };

    QString Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
        return test_support::RunProgram(program, arguments, ok);
    }

    // A press on the program's pixel `inView`: at scale 2, the top-left of its four.
    void Click(QPoint inView) {
        const QPoint at = view_.topLeft() + Device(inView);
        Click(at.x(), at.y());
    }
    void Click(int screenX, int screenY) {
        Run("xdotool",
            {"mousemove", QString::number(screenX), QString::number(screenY), "click", "1"});
    }
    void Key(const QString& key) { Run("xdotool", {"key", key}); }

    QImage GrabWindow() const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, window_.x(), window_.y(), window_.width(), window_.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Before the view is found, the whole window stands for it.
    QImage ViewOf(const QImage& window) const {
        if (view_.isNull())
            return window;
        return window.copy(view_.translated(-window_.topLeft()));
    }

    void Save(const QImage& image, const QString& name) {
        image.save(QDir(shotDir).filePath(
            QStringLiteral("%1-%2.png").arg(++shotNumber_, 2, 10, QLatin1Char('0')).arg(name)));
    }

    QString ProgramGone() { return test_support::GoneMessage(tamore_); }

    // Waits for the view to change from `before` (when given), then to hold still, and for
    // `check` to pass on the still view; at the end the last still view, with the check's
    // complaint when it never passed. Saves the shot under `name`.
    Shot Settle(const QString& name, const QImage* before,
                const std::function<QString(const QImage&)>& check) {
        QElapsedTimer clock;
        clock.start();
        QImage previous;
        qint64 stillSince = 0;
        bool changed = before == nullptr;
        Shot shot;
        QString lastChecked = QStringLiteral("the view never held still for %1 ms").arg(kSettleMs);
        QImage checkedView;
        QImage lastWindow;
        while (clock.elapsed() < kStepTimeoutMs) {
            if (const QString gone = ProgramGone(); !gone.isEmpty()) {
                shot.problem = gone;
                return shot;
            }
            const QImage window = GrabWindow();
            const QImage view = ViewOf(window);
            lastWindow = window;
            if (view != previous) {
                previous = view;
                stillSince = clock.elapsed();
            }
            changed = changed || view != *before;
            if (changed && clock.elapsed() - stillSince >= kSettleMs && view != checkedView) {
                checkedView = view;
                shot = {window, view, {}};
                lastChecked = check(view);
                if (lastChecked.isEmpty()) {
                    Save(window, name);
                    return shot;
                }
            }
            QTest::qWait(100);
        }
        if (!changed)
            lastChecked = QStringLiteral("the view did not change within %1 s; %2")
                              .arg(kStepTimeoutMs / 1000)
                              .arg(check(ViewOf(lastWindow)));
        shot.problem = QStringLiteral("%1 (after %2 s)\n%3")
                           .arg(name)
                           .arg(kStepTimeoutMs / 1000)
                           .arg(lastChecked);
        Save(lastWindow, name + "-FAILED");
        return shot;
    }

    // Everything a settled table must show: `expected` in reading order (-1 for a card not
    // known beforehand; filled in with what is read), `backs` backs on the stock, and nothing
    // else. Empty when all holds.
    QString CheckTable(const QImage& view, std::vector<int>& expected, int backs) const {
        QStringList problems;
        const int count = static_cast<int>(expected.size());
        const std::vector<int> read = sheet_.ReadTable(view, expected, problems);
        if (!problems.isEmpty() && count > kColumns)
            problems.prepend(DescribePitch(view));
        const QImage composed = sheet_.Compose(std::vector<int>(count, 0), backs);
        if (!PictureDifference(view, composed, Device(kStockBand)).isEmpty())
            problems << QStringLiteral("expected %1 backs on the stock (top back at x %2), but %3")
                            .arg(backs)
                            .arg(StockBackLeft(backs))
                            .arg(DescribeStock(view));
        if (problems.isEmpty()) {
            const QString rest = PictureDifference(view, sheet_.Compose(read, backs), view.rect());
            if (!rest.isEmpty())
                problems << rest;
        }
        if (problems.isEmpty()) {
            expected = read;
            return {};
        }
        return QStringLiteral("with %1 cards in %2 rows at a pitch of %3 and %4 backs:\n  %5")
            .arg(count)
            .arg(RowsFor(count))
            .arg(PitchFor(RowsFor(count)))
            .arg(backs)
            .arg(problems.join(QStringLiteral("\n  ")));
    }

    // For messages: where the second card of the first column starts.
    QString DescribePitch(const QImage& view) const {
        constexpr int kTopRows = 12;
        for (int y = kTableTop + 1; y + kTopRows <= kTableTop + 2 * kCardHeight; ++y)
            if (sheet_.Identify(view, QRect(kTableLeft, y, kCardWidth, kTopRows)).card >= 0)
                return QStringLiteral("the first column's second card starts at y %1 (a row "
                                      "pitch of %2)")
                    .arg(y)
                    .arg(y - kTableTop);
        return QStringLiteral("no second card starts in the first column");
    }

    // Settles on the table `expected` (as CheckTable takes it) with `stockCards` in the stock
    // and makes it the table of record. Empty when it did.
    QString SettleOnTable(const QString& name, const QImage* before, std::vector<int> expected,
                          int stockCards) {
        const int backs = BacksFor(stockCards);
        std::vector<int> read;
        const Shot shot = Settle(name, before, [&](const QImage& view) {
            read = expected;
            return CheckTable(view, read, backs);
        });
        if (!shot.problem.isEmpty())
            return shot.problem;
        cards_ = read;
        stockCards_ = stockCards;
        lastView_ = shot.view;
        return {};
    }

    // The table after one more row: the cards as they were, up to four new ones below.
    QString DealAndCheck(const QString& name, const std::function<void()>& deal) {
        std::vector<int> expected = cards_;
        const int dealt = std::min(kColumns, stockCards_);
        expected.resize(cards_.size() + dealt, -1);
        const QImage before = lastView_;
        deal();
        return SettleOnTable(name, &before, expected, stockCards_ - dealt);
    }

    // Two cells of the table of record that touch (in any of the eight directions) and hold
    // cards of equal rank, the first in reading order.
    std::optional<std::pair<int, int>> FindPair() const {
        const int count = static_cast<int>(cards_.size());
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b) {
                const int dx = b % kColumns - a % kColumns;
                const int dy = b / kColumns - a / kColumns;
                if (std::abs(dx) <= 1 && dy <= 1 && cards_[a] % kRanks == cards_[b] % kRanks)
                    return std::pair{a, b};
            }
        return std::nullopt;
    }

    void ClickStockTop() {
        const int backs = BacksFor(stockCards_);
        Click(QPoint(StockBackLeft(backs) + 35, kStockTop + 48));
    }

    // The menu bar's items (in the view's coordinates, the program's pixels, so above the
    // view), left to right.
    std::vector<QRect> MenuBar() {
        const QImage window = GrabWindow();
        const QRect strip(view_.x() - window_.x(), 0, view_.width(), view_.y() - window_.y());
        std::vector<QRect> items = MenuBarItems(window.copy(strip));
        for (QRect& item : items) {
            item.translate(0, -strip.height());
            item = QRect(item.topLeft() / scale, item.size() / scale);
        }
        return items;
    }

    QString MenuBarText(const std::vector<QRect>& items) {
        QStringList texts;
        for (const QRect& item : items)
            texts << RectText(item);
        return texts.join(QStringLiteral(", "));
    }

private slots:
    void initTestCase() {
        QVERIFY2(sheet_.Load(sheetPath), qPrintable(QStringLiteral("cannot read a %1x%2 card "
                                                                   "sheet from ")
                                                        .arg(994 * scale)
                                                        .arg(384 * scale) +
                                                    sheetPath));
        QDir dir(shotDir);
        QVERIFY2(dir.mkpath("."), qPrintable("cannot create " + shotDir));
        for (const QString& old : dir.entryList({"*.png"}, QDir::Files))
            dir.remove(old);

        const QProcessEnvironment environment = GameEnvironment(scale);
        // A deal with no pair among its first twenty cards, so that removePair deals first,
        // and a stock that lasts to dealFromStock.
        const QString problem =
            test_support::StartGame(tamore_, tamorePath, environment, {"--deal", "1123"});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QElapsedTimer clock;
        clock.start();
        while (windowId_.isEmpty() && clock.elapsed() < kStepTimeoutMs) {
            QVERIFY2(ProgramGone().isEmpty(), qPrintable(ProgramGone()));
            windowId_ =
                Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                QString::number(tamore_.processId()), "--name", "Ver\\.1\\.2"})
                    .section('\n', 0, 0);
            if (windowId_.isEmpty())
                QTest::qWait(200);
        }
        QVERIFY2(!windowId_.isEmpty(), "no visible window titled \"... Ver.1.2\" appeared");

        QMap<QString, int> geometry;
        for (const QString& line :
             Run("xdotool", {"getwindowgeometry", "--shell", windowId_}).split('\n'))
            geometry[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        window_ = QRect(geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"]);
        QVERIFY2(QGuiApplication::primaryScreen()->geometry().contains(window_),
                 qPrintable("the window " + RectText(window_) + " is not wholly on the screen"));
    }

    void cleanup() {
        if (QTest::currentTestFailed())
            broken_ = true;
    }

    void cleanupTestCase() {
        // The close question would wait for an answer.
        if (tamore_.state() == QProcess::Running) {
            tamore_.kill();
            tamore_.waitForFinished(5000);
        }
    }

    // The title, the view, the choice panel, the full stock and the menu bar's four items: the
    // game's three, then 記録.
    void startScreen() {
        QCOMPARE(Run("xdotool", {"getwindowname", windowId_}), QStringLiteral("タモレ Ver.1.2"));

        // The view is where the table's green is.
        QRect green;
        const Shot shot = Settle("start", nullptr, [&green](const QImage& window) -> QString {
            green = QRect();
            for (int y = 0; y < window.height(); ++y)
                for (int x = 0; x < window.width(); ++x)
                    if (window.pixel(x, y) == kGreen)
                        green |= QRect(x, y, 1, 1);
            if (green.size() != QSize(kViewWidth, kViewHeight) * scale)
                return QStringLiteral("the table green spans %1 of the window, not %2x%3")
                    .arg(RectText(green))
                    .arg(kViewWidth * scale)
                    .arg(kViewHeight * scale);
            return {};
        });
        EXPECT_NO_PROBLEM(shot.problem);
        view_ = green.translated(window_.topLeft());
        const QImage view = ViewOf(shot.window);

        // The panel covers its place wholly; around it only the stock and bare table show.
        int greenInPanel = 0;
        for (int y = kPanel.top(); y <= kPanel.bottom(); ++y)
            for (int x = kPanel.left(); x <= kPanel.right(); ++x)
                greenInPanel += PixelAt(view, x, y) == kGreen ? 1 : 0;
        QVERIFY2(greenInPanel == 0,
                 qPrintable(QStringLiteral("%1 pixels of table green inside the panel's place %2")
                                .arg(greenInPanel)
                                .arg(RectText(kPanel))));
        const QString rest =
            PictureDifference(view, sheet_.Compose({}, 13), view.rect(), Device(kPanel));
        QVERIFY2(rest.isEmpty(), qPrintable("with the panel and 13 backs on the stock: " + rest +
                                            "; " + DescribeStock(view)));

        const std::vector<QRect> items = MenuBar();
        QVERIFY2(items.size() == kMenuBarItems,
                 qPrintable("the menu bar shows " + QString::number(items.size()) + " items, not " +
                            QString::number(kMenuBarItems) + ": " + MenuBarText(items)));
        stockCards_ = kDeckSize;
        lastView_ = view;
    }

    // The choice of Tamore deals four rows of four: the panel goes, nine backs stay.
    void chooseTamore() {
        if (broken_)
            QSKIP("an earlier step failed");
        const QImage before = lastView_;
        Click(kTamoreButton);
        EXPECT_NO_PROBLEM(
            SettleOnTable("tamore-dealt", &before, std::vector<int>(16, -1), kDeckSize - 16));
    }

    // The bar's second item deals a fifth row; the rows close up to make room for it.
    void dealFromMenu() {
        if (broken_)
            QSKIP("an earlier step failed");
        const std::vector<QRect> items = MenuBar();
        QVERIFY2(items.size() == kMenuBarItems,
                 qPrintable("menu bar items: " + MenuBarText(items)));
        EXPECT_NO_PROBLEM(DealAndCheck("deal-from-menu", [&] { Click(items[1].center()); }));
    }

    // Two touching cards of equal rank leave; the cards after them close up in reading order
    // and two cards from the stock fill the last two cells.
    void removePair() {
        if (broken_)
            QSKIP("an earlier step failed");
        std::optional<std::pair<int, int>> pair;
        while (!(pair = FindPair())) {
            QVERIFY2(stockCards_ > 0, "no pair to remove with the whole deck on the table");
            EXPECT_NO_PROBLEM(DealAndCheck("deal-for-a-pair", [this] { ClickStockTop(); }));
        }
        const auto [first, second] = *pair;
        const int count = static_cast<int>(cards_.size());
        qInfo("removing the %s (%s) and the %s (%s)", qPrintable(CardName(cards_[first])),
              qPrintable(CellName(first, count)), qPrintable(CardName(cards_[second])),
              qPrintable(CellName(second, count)));

        beforeRemoval_ = {cards_, stockCards_, lastView_};
        const QImage unmarked = lastView_;
        Click(VisibleCell(first, count).topLeft() + QPoint(35, 10));
        const QImage marked = sheet_.Compose(cards_, BacksFor(stockCards_), first);
        const Shot shot = Settle("first-card-marked", &unmarked, [&](const QImage& view) {
            const QString difference = PictureDifference(view, marked, view.rect());
            return difference.isEmpty()
                       ? QString()
                       : QStringLiteral("with the %1 marked: %2; %3 shows %4")
                             .arg(CardName(cards_[first]), difference, CellName(first, count),
                                  sheet_.Describe(view, VisibleCell(first, count)));
        });
        EXPECT_NO_PROBLEM(shot.problem);

        Click(VisibleCell(second, count).topLeft() + QPoint(35, 10));
        std::vector<int> expected;
        for (int k = 0; k < count; ++k)
            if (k != first && k != second)
                expected.push_back(cards_[k]);
        const int refill = std::min(2, stockCards_);
        expected.resize(expected.size() + refill, -1);
        const std::vector<int> removed{cards_[first], cards_[second]};
        EXPECT_NO_PROBLEM(
            SettleOnTable("pair-removed", &shot.view, expected, stockCards_ - refill));
        const int now = static_cast<int>(cards_.size());
        for (int k = now - refill; k < now; ++k)
            QVERIFY2(std::find(removed.begin(), removed.end(), cards_[k]) == removed.end(),
                     qPrintable("the removed " + CardName(cards_[k]) + " came back in " +
                                CellName(k, now)));
    }

    // Undo from the game menu puts the pair back and the two refill cards into the stock.
    void undoRemoval() {
        if (broken_)
            QSKIP("an earlier step failed");
        const std::vector<QRect> items = MenuBar();
        QVERIFY2(items.size() == kMenuBarItems,
                 qPrintable("menu bar items: " + MenuBarText(items)));
        const QImage closed = lastView_;
        Click(items[0].center());
        const Shot open =
            Settle("game-menu-open", &closed, [](const QImage&) { return QString(); });
        EXPECT_NO_PROBLEM(open.problem);
        // New game, restart, undo: the separator takes no stop.
        for (int i = 0; i < 3; ++i)
            Key("Down");
        Key("Return");

        const Removal& before = beforeRemoval_;
        EXPECT_NO_PROBLEM(SettleOnTable("undone", &open.view, before.cards, before.stockCards));
        const QString difference = PictureDifference(lastView_, before.view, lastView_.rect());
        QVERIFY2(difference.isEmpty(),
                 qPrintable("against the table before the removal: " + difference));
    }

    // A click on the stock's top back deals one more row.
    void dealFromStock() {
        if (broken_)
            QSKIP("an earlier step failed");
        if (stockCards_ == 0)
            QSKIP("the stock is empty");
        EXPECT_NO_PROBLEM(DealAndCheck("deal-from-stock", [this] { ClickStockTop(); }));
    }
};

int main(int argc, char* argv[]) {
    return RunOnXServer<PlayThrough>(argc, argv, tamorePath, sheetPath, shotDir);
}

#include "e2e_test.moc"
