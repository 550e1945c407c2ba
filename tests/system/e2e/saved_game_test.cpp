// The game kept across restarts, on a real X display. Closed with はい, it comes back as it was,
// pixel for pixel and without the panel. Killed at random moments of play (during a flight, a
// closing-up, right after a click), it comes back settled at the position before the last move
// or the one after it, and never on the panel while a game is in progress. Each test keeps one
// folder for the saved game across its restarts.
//
// Usage: saved_game_test TAMORE CARDS_PNG SCREENSHOT_DIR [QtTest options]  (at scale 1)
// Set TAMORE_KILL_SEED to replay the kills' moments of an earlier run.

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
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

using namespace e2e;

namespace {

QString tamorePath;
QString sheetPath;
QString shotDir;

// The longest any one awaited screen may take to come.
constexpr int kWaitMs = 60000;
constexpr int kPollMs = 50;
// Deals that a player who always takes the first pair found, and deals when there is none,
// wins: such a player never gets stuck, so every kill falls in a game in progress. The first
// deals before its first pair; the others deal from the stock four and five times.
constexpr unsigned kCloseDeal = 1123;
const std::vector<unsigned> kKillDeals = {1138, 780};
constexpr int kKills = 50;
// Kills while a game's end is written, each a moment after 新規ゲーム.
constexpr int kEndKills = 10;
constexpr int kEndWritingMs = 300;
// The opening deal's four rows take about 2.5 s; a flight 0.7 s, a closing-up up to a second.
constexpr int kOpeningDealMs = 3000;
constexpr int kMoveMs = 1500;

// A table the game may settle on: its cards in deal order (-1 for one not known beforehand)
// and the stock's count; or the panel, once the game is over.
struct Position {
    std::vector<int> cards;
    int stock = kDeckSize;
    bool panel = false;

    static Position Panel() { return {{}, kDeckSize, true}; }
    QString Text() const {
        return panel ? QStringLiteral("the panel")
                     : QStringLiteral("%1 cards and %2 in the stock").arg(cards.size()).arg(stock);
    }
};

} // namespace

class SavedGame : public QObject {
    Q_OBJECT

    Sheet sheet_;
    QProcess tamore_;
    QString windowId_;
    QRect window_;       // on the screen
    QRect view_;         // in the window's picture
    QImage panel_;       // the panel as the first start of a test shows it
    std::set<int> gone_; // cards taken off the table in this game
    int shotNumber_ = 0;

    QString Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
        return test_support::RunProgram(program, arguments, ok);
    }

    void Save(const QImage& image, const QString& name) {
        image.save(QDir(shotDir).filePath(
            QStringLiteral("%1-%2.png").arg(++shotNumber_, 3, 10, QLatin1Char('0')).arg(name)));
    }

    // Polls `done` until it holds, the time is up or the program has gone.
    bool WaitUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > kWaitMs || !test_support::GoneMessage(tamore_).isEmpty())
                return false;
            QTest::qWait(kPollMs);
        }
        return true;
    }

    // Starts the game on the folders `state` keeps, and finds its window. Empty when it did.
    QString Start(const test_support::FreshState& state, const QStringList& arguments) {
        const QProcessEnvironment environment = GameEnvironment(1);
        if (const QString problem =
                test_support::StartGame(tamore_, tamorePath, environment, arguments, &state);
            !problem.isEmpty())
            return problem;
        windowId_.clear();
        view_ = QRect();
        WaitUntil([&] {
            windowId_ =
                Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                QString::number(tamore_.processId()), "--name", "Ver\\.1\\.2"})
                    .section('\n', 0, 0);
            return !windowId_.isEmpty();
        });
        if (const QString gone = test_support::GoneMessage(tamore_); !gone.isEmpty())
            return gone;
        if (windowId_.isEmpty())
            return QStringLiteral("no visible window titled \"... Ver.1.2\" appeared");
        QMap<QString, int> geometry;
        for (const QString& line :
             Run("xdotool", {"getwindowgeometry", "--shell", windowId_}).split('\n'))
            geometry[line.section('=', 0, 0)] = line.section('=', 1).toInt();
        window_ = QRect(geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"]);
        return {};
    }

    // The kills' moments: from TAMORE_KILL_SEED when it is set, else a new seed, told so that a
    // run can be replayed.
    static QRandomGenerator KillMoments() {
        const quint32 seed = qEnvironmentVariableIsSet("TAMORE_KILL_SEED")
                                 ? qEnvironmentVariableIntValue("TAMORE_KILL_SEED")
                                 : QRandomGenerator::global()->generate();
        qInfo("TAMORE_KILL_SEED=%u", seed);
        return QRandomGenerator(seed);
    }

    // Killed outright, as a crash or a power cut would end it.
    void Kill() {
        if (tamore_.state() != QProcess::NotRunning) {
            tamore_.kill();
            tamore_.waitForFinished(10000);
        }
    }

    QImage GrabWindow() const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, window_.x(), window_.y(), window_.width(), window_.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The view in a picture of the window; null until the table's green shows whole.
    QImage ViewOf(const QImage& window) {
        if (view_.isNull()) {
            const QRect found = FindView(window);
            if (found.size() != QSize(kViewWidth, kViewHeight))
                return {};
            view_ = found;
        }
        return window.copy(view_);
    }

    void Click(QPoint inView) {
        const QPoint at = window_.topLeft() + view_.topLeft() + inView;
        Run("xdotool",
            {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }
    void ClickCard(int k, int count) { Click(VisibleCell(k, count).topLeft() + QPoint(35, 10)); }
    void ClickStock(int stock) {
        Click(QPoint(StockBackLeft(BacksFor(stock)) + 35, kStockTop + 48));
    }

    bool ShowsPanel(const QImage& view) const {
        return !panel_.isNull() && view.copy(kPanel) == panel_;
    }

    // Whether `view` shows `expected` settled: every card a face of the sheet, none marked, the
    // known ones where they belong, the others neither on the table twice nor taken off
    // before, the stock's backs, and the whole picture as the sheet draws it. The cards read
    // go to `read`; empty when all holds.
    QString Matches(const QImage& view, const Position& expected, std::vector<int>& read) const {
        if (expected.panel) {
            const QString rest =
                PictureDifference(view, sheet_.Compose({}, 13), view.rect(), kPanel);
            if (!ShowsPanel(view))
                return QStringLiteral("no panel");
            return rest.isEmpty() ? QString() : "around the panel: " + rest;
        }
        QStringList problems;
        read = sheet_.ReadTable(view, expected.cards, problems, gone_);
        if (problems.isEmpty())
            if (const QString rest = PictureDifference(
                    view, sheet_.Compose(read, BacksFor(expected.stock)), view.rect());
                !rest.isEmpty())
                problems << rest;
        return problems.join(QStringLiteral("; "));
    }

    // Waits for the screen to show one of `expected` settled, and gives its index with the
    // cards read into it; no picture on the way may show the panel unless one of them is the
    // panel. -1 when none came, with what the screen showed last in `problem`.
    int AwaitOneOf(std::vector<Position>& expected, const QString& name, QString& problem) {
        const bool panelAllowed = std::any_of(expected.begin(), expected.end(),
                                              [](const Position& p) { return p.panel; });
        int found = -1;
        QImage window;
        QStringList mismatches;
        const bool done = WaitUntil([&] {
            window = GrabWindow();
            const QImage view = ViewOf(window);
            if (view.isNull())
                return false;
            if (!panelAllowed && ShowsPanel(view)) {
                problem = QStringLiteral("the panel showed while a game was in progress");
                return true;
            }
            mismatches.clear();
            for (std::size_t index = 0; index < expected.size(); ++index) {
                std::vector<int> read;
                const QString mismatch = Matches(view, expected[index], read);
                if (mismatch.isEmpty()) {
                    expected[index].cards = read;
                    found = static_cast<int>(index);
                    return true;
                }
                mismatches << QStringLiteral("as %1: %2").arg(expected[index].Text(), mismatch);
            }
            return false;
        });
        if (found >= 0) {
            Save(window, name);
            return found;
        }
        Save(window, name + "-FAILED");
        if (problem.isEmpty())
            problem = done ? QString() : test_support::GoneMessage(tamore_);
        if (problem.isEmpty())
            problem = QStringLiteral("the screen never settled within %1 s on %2:\n  %3")
                          .arg(kWaitMs / 1000)
                          .arg(std::accumulate(expected.begin(), expected.end(), QStringList(),
                                               [](QStringList texts, const Position& p) {
                                                   return texts << p.Text();
                                               })
                                   .join(QStringLiteral(" or ")))
                          .arg(mismatches.join(QStringLiteral("\n  ")));
        problem = name + ": " + problem;
        return -1;
    }

    // The first start of a test shows the panel over the full stock; its picture is kept to
    // know it again.
    QString AwaitFirstPanel() {
        QString problem;
        QImage view;
        const bool shown = WaitUntil([&] {
            view = ViewOf(GrabWindow());
            if (view.isNull())
                return false;
            problem = PictureDifference(view, sheet_.Compose({}, 13), view.rect(), kPanel);
            for (int y = kPanel.top(); y <= kPanel.bottom() && problem.isEmpty(); ++y)
                for (int x = kPanel.left(); x <= kPanel.right() && problem.isEmpty(); ++x)
                    if (view.pixel(x, y) == kGreen)
                        problem = QStringLiteral("table green inside the panel's place");
            return problem.isEmpty();
        });
        if (!shown)
            return QStringLiteral("the start screen never showed the panel over 13 backs: ") +
                   (problem.isEmpty() ? test_support::GoneMessage(tamore_) : problem);
        panel_ = view.copy(kPanel);
        Save(view, "start");
        return {};
    }

    // The first pair a player finds in deal order: two touching cards of equal rank.
    static std::optional<std::pair<int, int>> FindPair(const Position& position) {
        const int count = static_cast<int>(position.cards.size());
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                if (std::abs(a % kColumns - b % kColumns) <= 1 &&
                    b / kColumns - a / kColumns <= 1 &&
                    position.cards[a] % kRanks == position.cards[b] % kRanks)
                    return std::pair{a, b};
        return std::nullopt;
    }

    // The position after the player's next move from `from`: the first pair found taken (the
    // stock refilling the end), or else a row dealt; the cards the stock gives are not known.
    static Position After(const Position& from) {
        Position next = from;
        if (const auto pair = FindPair(from)) {
            next.cards.erase(next.cards.begin() + pair->second);
            next.cards.erase(next.cards.begin() + pair->first);
            const int refill = std::min(2, from.stock);
            next.cards.resize(next.cards.size() + refill, -1);
            next.stock -= refill;
        } else {
            const int dealt = std::min(kColumns, from.stock);
            next.cards.resize(next.cards.size() + dealt, -1);
            next.stock -= dealt;
        }
        if (next.cards.empty() && next.stock == 0)
            return Position::Panel();
        return next;
    }

    // Makes the move After(from) describes, with the mouse. With `midway`, only the first card
    // of a pair is clicked.
    void Move(const Position& from, bool midway = false) {
        const int count = static_cast<int>(from.cards.size());
        if (const auto pair = FindPair(from)) {
            ClickCard(pair->first, count);
            if (!midway)
                ClickCard(pair->second, count);
        } else {
            ClickStock(from.stock);
        }
    }

    // Notes the cards a settled position no longer holds as taken off.
    void Forget(const Position& before, const Position& after) {
        for (const int card : before.cards)
            if (card >= 0 &&
                std::find(after.cards.begin(), after.cards.end(), card) == after.cards.end())
                gone_.insert(card);
    }

private slots:
    void initTestCase() {
        QVERIFY2(sheet_.Load(sheetPath), qPrintable("cannot read the card sheet " + sheetPath));
        QDir dir(shotDir);
        QVERIFY2(dir.mkpath("."), qPrintable("cannot create " + shotDir));
        for (const QString& old : dir.entryList({"*.png"}, QDir::Files))
            dir.remove(old);
    }

    void cleanup() {
        Kill();
        panel_ = QImage();
        gone_.clear();
    }

    // A few moves, then 終了 and はい: the next start shows the same window, pixel for pixel,
    // and no panel at any moment.
    void closedWithYesComesBackAsItWas() {
        test_support::FreshState state;
        QVERIFY2(state.Valid(), "cannot make the folders for the saved game");
        EXPECT_NO_PROBLEM(Start(state, {"--deal", QString::number(kCloseDeal)}));
        EXPECT_NO_PROBLEM(AwaitFirstPanel());
        Click(kTamoreButton);
        std::vector<Position> expected{{std::vector<int>(16, -1), kDeckSize - 16}};
        QString problem;
        QVERIFY2(AwaitOneOf(expected, "dealt", problem) == 0, qPrintable(problem));
        Position position = expected[0];
        // Two rows dealt, then the first pair taken.
        for (int move = 1; move <= 3; ++move) {
            Move(position);
            expected = {After(position)};
            QVERIFY2(AwaitOneOf(expected, QStringLiteral("move-%1").arg(move), problem) == 0,
                     qPrintable(problem));
            position = expected[0];
        }
        const QImage before = GrabWindow();

        // 終了 is the last item of ゲーム; its question takes the keys when it opens.
        Run("xdotool", {"windowfocus", "--sync", windowId_});
        for (const char* key : {"F10", "Up", "Return"})
            Run("xdotool", {"key", key});
        QString focused;
        QVERIFY2(WaitUntil([&] {
                     focused = Run("xdotool", {"getwindowfocus"});
                     return !focused.isEmpty() && focused != windowId_ &&
                            Run("xdotool", {"getwindowname", focused}).contains("タモレ");
                 }),
                 "the close question never took the keys");
        Run("xdotool", {"key", "y"});
        QVERIFY2(tamore_.waitForFinished(kWaitMs), "the game did not end after はい");
        QCOMPARE(tamore_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tamore_.exitCode(), 0);

        EXPECT_NO_PROBLEM(Start(state, {}));
        QImage after;
        QString difference = QStringLiteral("no picture of the window");
        const bool same = WaitUntil([&] {
            after = GrabWindow();
            const QImage view = ViewOf(after);
            if (!view.isNull() && ShowsPanel(view)) {
                difference = QStringLiteral("the panel showed");
                return true;
            }
            if (after.size() != before.size()) {
                difference = QStringLiteral("the window is %1x%2, not %3x%4")
                                 .arg(after.width())
                                 .arg(after.height())
                                 .arg(before.width())
                                 .arg(before.height());
                return false;
            }
            difference = PictureDifference(after, before, after.rect());
            return difference.isEmpty();
        });
        Save(before, "before-close");
        Save(after, "after-restart");
        QVERIFY2(same && difference.isEmpty(),
                 qPrintable("the window after the restart, against the one before the close: " +
                            difference));
    }

    // Kills at random moments of play, each followed by a start on the same saved game: the
    // table comes back settled, before or after the move the kill fell in.
    void killedAtRandomMoments() {
        QRandomGenerator random = KillMoments();
        test_support::FreshState state;
        QVERIFY2(state.Valid(), "cannot make the folders for the saved game");
        int kills = 0;
        QStringList faults;
        int cameBefore = 0;
        int cameAfter = 0;
        QString problem;
        for (const unsigned deal : kKillDeals) {
            if (kills >= kKills)
                break;
            // No game in progress: the chosen deal on the panel.
            EXPECT_NO_PROBLEM(Start(state, {"--deal", QString::number(deal)}));
            if (panel_.isNull()) {
                EXPECT_NO_PROBLEM(AwaitFirstPanel());
            } else {
                std::vector<Position> panel{Position::Panel()};
                QVERIFY2(AwaitOneOf(panel, "panel", problem) == 0, qPrintable(problem));
            }
            gone_.clear();

            // The choice starts the game: killed during the opening deal, it comes back dealt.
            Click(kTamoreButton);
            QVERIFY2(WaitUntil([&] {
                         const QImage view = ViewOf(GrabWindow());
                         return !view.isNull() && !ShowsPanel(view);
                     }),
                     "the panel stayed after タモレ was clicked");
            const int waited = static_cast<int>(random.bounded(kOpeningDealMs));
            QTest::qWait(waited);
            Kill();
            ++kills;
            EXPECT_NO_PROBLEM(Start(state, {}));
            // Any fewer rows are a fault, noted; the play goes on from them, so that one run
            // tells of every kind of fault.
            std::vector<Position> expected;
            for (const int rows : {4, 3, 2, 1, 0})
                expected.push_back(
                    {std::vector<int>(rows * kColumns, -1), kDeckSize - rows * kColumns});
            const int came =
                AwaitOneOf(expected, QStringLiteral("kill-%1-opening").arg(kills), problem);
            QVERIFY2(came >= 0, qPrintable(problem));
            if (came > 0)
                faults << QStringLiteral("killed %1 ms after the choice, the game came back with "
                                         "%2 instead of the whole opening deal")
                              .arg(waited)
                              .arg(expected[came].Text());
            Position position = expected[came];

            while (!position.panel && kills < kKills) {
                const Position next = After(position);
                // Now and then between the two clicks of a pair; else right after the move's
                // last click, or during what it set moving.
                const bool midway = FindPair(position) && random.bounded(8) == 0;
                Move(position, midway);
                if (!midway && random.bounded(4) != 0)
                    QTest::qWait(random.bounded(kMoveMs));
                Kill();
                ++kills;
                EXPECT_NO_PROBLEM(Start(state, {}));
                expected = {position};
                if (!midway)
                    expected.push_back(next);
                const int came =
                    AwaitOneOf(expected, QStringLiteral("kill-%1").arg(kills), problem);
                QVERIFY2(came >= 0,
                         qPrintable(QStringLiteral("after the kill %1 (%2, from %3): %4")
                                        .arg(kills)
                                        .arg(midway ? "between a pair's clicks" : "during a move")
                                        .arg(position.Text(), problem)));
                (came == 0 ? cameBefore : cameAfter) += 1;
                Forget(position, expected[came]);
                position = expected[came];
            }
            Kill();
        }
        qInfo("%d kills: the game came back %d times before the move and %d times after it", kills,
              cameBefore, cameAfter);
        QVERIFY2(kills >= kKills, qPrintable(QStringLiteral("only %1 kills").arg(kills)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Kills a moment after 新規ゲーム ends a game with a pair out, while its end is written:
    // whatever the instant, the game is in the history once at most, and ended again after a
    // restart it is not counted a second time.
    void killedAsAGameEnds() {
        QRandomGenerator random = KillMoments();
        test_support::FreshState state;
        QVERIFY2(state.Valid(), "cannot make the folders for the saved game");
        const QString deal = QString::number(kKillDeals.front());
        // The record as the program itself prints it.
        const auto lines = [&] {
            QProcess history;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const auto& [name, value] : state.Variables())
                environment.insert(QString::fromStdString(name), QString::fromStdString(value));
            history.setProcessEnvironment(environment);
            history.start(tamorePath, {"--history"});
            if (!history.waitForFinished(10000))
                return -1;
            return static_cast<int>(
                history.readAllStandardOutput().count(" tamore " + deal.toLatin1() + " "));
        };
        int counted = 0;
        QString problem;
        if (panel_.isNull()) {
            // The panel as it looks, to know it when a restart shows it.
            EXPECT_NO_PROBLEM(Start(state, {"--deal", deal}));
            EXPECT_NO_PROBLEM(AwaitFirstPanel());
            Kill();
        }
        for (int kill = 1; kill <= kEndKills; ++kill) {
            const int before = lines();
            EXPECT_NO_PROBLEM(Start(state, {"--deal", deal, "--game", "tamore"}));
            gone_.clear();
            std::vector<Position> expected{{std::vector<int>(4 * kColumns, -1), kDeckSize - 16}};
            QVERIFY2(AwaitOneOf(expected, QStringLiteral("end-%1-dealt").arg(kill), problem) == 0,
                     qPrintable(problem));
            Position position = expected[0];
            while (!FindPair(position)) {
                Move(position);
                expected = {After(position)};
                QVERIFY2(AwaitOneOf(expected, QStringLiteral("end-%1-row").arg(kill), problem) == 0,
                         qPrintable(problem));
                position = expected[0];
            }
            Move(position);
            expected = {After(position)};
            QVERIFY2(AwaitOneOf(expected, QStringLiteral("end-%1-pair").arg(kill), problem) == 0,
                     qPrintable(problem));
            position = expected[0];

            Run("xdotool", {"windowfocus", "--sync", windowId_});
            Run("xdotool", {"key", "ctrl+n"});
            QTest::qWait(static_cast<int>(random.bounded(kEndWritingMs)));
            Kill();
            EXPECT_NO_PROBLEM(Start(state, {}));
            expected = {position, Position::Panel()};
            const int came = AwaitOneOf(expected, QStringLiteral("end-%1").arg(kill), problem);
            QVERIFY2(came >= 0, qPrintable(problem));
            if (came == 0) {
                // The game came back, counted or not yet: ended once more, and closed.
                Run("xdotool", {"windowfocus", "--sync", windowId_});
                Run("xdotool", {"key", "ctrl+n"});
                expected = {Position::Panel()};
                QVERIFY2(AwaitOneOf(expected, QStringLiteral("end-%1-again").arg(kill), problem) ==
                             0,
                         qPrintable(problem));
            }
            // The line, when there is one to come, comes within a few tenths of a second.
            QElapsedTimer waited;
            waited.start();
            while (lines() == before && waited.elapsed() < 3000)
                QTest::qWait(kPollMs);
            Kill();
            const int added = lines() - before;
            QVERIFY2(added <= 1,
                     qPrintable(
                         QStringLiteral("kill %1 counted the game %2 times").arg(kill).arg(added)));
            counted += added;
        }
        qInfo("%d games ended by 新規ゲーム and killed while written: %d counted", kEndKills,
              counted);
        // A kill in the moment between marking the game counted and its line loses that line.
        QVERIFY2(counted >= kEndKills / 2,
                 qPrintable(QStringLiteral("only %1 counted").arg(counted)));
    }
};

int main(int argc, char* argv[]) {
    return RunOnXServer<SavedGame>(argc, argv, tamorePath, sheetPath, shotDir);
}

#include "saved_game_test.moc"
