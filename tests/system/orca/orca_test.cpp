// The game with the desktop's screen reader: Orca runs on the accessibility bus with its debug
// log, and the game is played with keys alone (xdotool). What Orca said is read from its log:
// each card's name as the cursor reaches it, matched against the cards the screen shows; the
// pair taken, the row dealt, the hint asked through F10, and the close question.
//
// Nothing is timed: each step waits for what it expects (a line in the log, the table settled
// on the screen, the focus back on the window), up to a limit generous enough for a busy
// machine, where Orca may answer seconds late and Qt holds each key until Orca has seen it.
//
// The game speaks the language that the environment gives it and the test alike: Japanese, or
// English with LANGUAGE=en, where nothing Orca says may hold Japanese writing.
//
// Usage: orca_test TAMORE CARDS_PNG OUT_DIR ENGLISH_QM  (under an X server, inside
// dbus-run-session), where ENGLISH_QM is the program's English catalogue, which gives the test
// the game's own sentences when it runs in English.

#include "Accessibility.h"
#include "Descriptions.h"
#include "EnglishText.h"
#include "Programs.h"
#include "SheetMatcher.h"
#include "TableGeometry.h"
#include "a11y/SpokenText.h"
#include "game/Partners.h"
#include "shell/window/TableView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

using namespace e2e;

namespace {

QString tamorePath;
QString sheetPath;
QString outDir;
QString englishCatalogue;

// A deal with no pair among its first sixteen cards and one once a row is dealt, and a pair for
// the hint after that pair and another row: every step below meets what it is there for.
constexpr game::DealNumber kDeal = 8;

// The longest any one awaited thing may take to come.
constexpr int kWaitMs = 60000;
constexpr int kPollMs = 300;

QString Run(const QString& program, const QStringList& arguments) {
    return test_support::RunProgram(program, arguments);
}

// Keys reach the window in the order they are sent, so none waits for the last one's effect;
// what must have happened before the next step is awaited there.
void Key(const QString& key) {
    Run("xdotool", {"key", "--clearmodifiers", key});
}

// Polls `done` until it holds or kWaitMs have passed.
bool WaitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kWaitMs)
            return false;
        QTest::qWait(kPollMs);
    }
    return true;
}

// The game's words in one language. The English ones are written out here, not taken from the
// program's catalogue, so that a wrong translation fails.
struct Words {
    test_support::CardWords cards;
    // The panel's buttons.
    QString tamore;
    QString monteCarlo;
    // What a move starts with.
    QString pairTaken;
    QString rowDealt;
    QString stock; // the stock's name
    // The menu bar: its first menu, the hint two to the right of it, the first menu's last item.
    QString gameMenu;
    QString hintItem;
    QString quitItem;
    QString hint;         // what a hint starts with
    QString hintPattern;  // a hint: a card, its place, the other card, its place
    QString quitQuestion; // the close question
    // Undo and redo, the mark cleared, the way back to a winnable position, the demo.
    QString undone;
    QString unmarked;
    QString canStillWin;
    QString dealByNumberItem; // the record menu's first item, where Right from the bar opens it
    QString winnableOnlyItem;
    QString demoItem;
    QString demoStarted;
    QString demoStopped;
    bool english = false;
};

const Words kJapanese{
    .cards = test_support::kJapaneseCards,
    .tamore = QStringLiteral("タモレ"),
    .monteCarlo = QStringLiteral("モンテカルロ"),
    .pairTaken = QStringLiteral("ペアを取りました"),
    .rowDealt = QStringLiteral("1 行配りました"),
    .stock = QStringLiteral("山札"),
    .gameMenu = QStringLiteral("ゲーム"),
    .hintItem = QStringLiteral("ヒントを出す"),
    .quitItem = QStringLiteral("終了"),
    .hint = QStringLiteral("ヒント："),
    .hintPattern = QStringLiteral(
        "ヒント：(\\S+)、(\\d+ 行目の \\d+ 枚目) と (\\S+)、(\\d+ 行目の \\d+ 枚目)"),
    .quitQuestion = QStringLiteral("終了しますか？"),
    .undone = QStringLiteral("元に戻しました"),
    .unmarked = QStringLiteral("選択を解除しました"),
    .canStillWin = QStringLiteral("この局面からまだ勝てます。"),
    .dealByNumberItem = QStringLiteral("番号を指定して配る..."),
    .winnableOnlyItem = QStringLiteral("勝てる配りだけ"),
    .demoItem = QStringLiteral("デモを見る"),
    .demoStarted = QStringLiteral("デモを始めます。キーを押すかクリックすると止まります。"),
    .demoStopped = QStringLiteral("デモを止めました。"),
};

const Words kEnglish{
    .cards = test_support::kEnglishCards,
    .tamore = QStringLiteral("Tamore"),
    .monteCarlo = QStringLiteral("Monte Carlo"),
    .pairTaken = QStringLiteral("Pair taken."),
    .rowDealt = QStringLiteral("Row dealt."),
    .stock = QStringLiteral("Stock"),
    .gameMenu = QStringLiteral("Game"),
    .hintItem = QStringLiteral("Hint"),
    .quitItem = QStringLiteral("Quit"),
    .hint = QStringLiteral("Hint: "),
    .hintPattern = QStringLiteral("Hint: (\\S+ of \\S+), (row \\d+, card \\d+) and "
                                  "(\\S+ of \\S+), (row \\d+, card \\d+)"),
    .quitQuestion = QStringLiteral("Do you want to quit?"),
    .undone = QStringLiteral("Undone."),
    .unmarked = QStringLiteral("Selection cleared"),
    .canStillWin = QStringLiteral("You can still win from here."),
    .dealByNumberItem = QStringLiteral("Deal by Number..."),
    .winnableOnlyItem = QStringLiteral("Winnable Deals Only"),
    .demoItem = QStringLiteral("Watch a Demo"),
    .demoStarted = QStringLiteral("The demo begins. Press a key or click to stop it. "),
    .demoStopped = QStringLiteral("Demo stopped. "),
    .english = true,
};

// Chosen before the game starts, once for the whole run.
const Words* words = &kJapanese;

// The name the game gives a card of the sheet (suit row, rank column).
QString NameOf(int sheetCard) {
    return words->cards.card.arg(words->cards.ranks[sheetCard % kRanks],
                                 words->cards.suits[sheetCard / kRanks]);
}

QString PlaceText(int row, int card) {
    return words->cards.place.arg(row).arg(card);
}

// The table of the screen's cards (sheet cards in deal order), as the game lays it out.
game::GameState TableOf(const std::vector<int>& cards, int stockCards) {
    game::GameState state;
    state.game = game::GameKind::Tamore;
    state.trjunh.fill(0);
    for (std::size_t k = 0; k < cards.size(); ++k) {
        state.trjun[k] = game::CardCode(cards[k] / kRanks, cards[k] % kRanks);
        state.trjunh[k] = 1;
    }
    // The stock's cards are not on the screen; only their count matters here.
    for (int k = 0; k < stockCards; ++k)
        state.trjunh[cards.size() + static_cast<std::size_t>(k)] = 1;
    state.nokori = static_cast<int>(cards.size()) + stockCards;
    state.dan = static_cast<int>(cards.size()) / kColumns;
    state.dealNumber = kDeal;
    return state;
}

// The cell of a place as the game says it: 「3 行目の 2 枚目」, "row 3, card 2".
int CellOfPlace(const QString& place) {
    static const QRegularExpression placeWords = [] {
        QString pattern = QRegularExpression::escape(words->cards.place);
        pattern.replace(QRegularExpression(QStringLiteral(R"(\\%\d)")), QStringLiteral("(\\d+)"));
        return QRegularExpression(pattern);
    }();
    const QRegularExpressionMatch match = placeWords.match(place);
    return match.hasMatch()
               ? (match.captured(1).toInt() - 1) * kColumns + match.captured(2).toInt() - 1
               : -1;
}

} // namespace

class WithOrca : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QProcess orca_;
    QProcess tamore_;
    Sheet sheet_;
    QString logPath_;
    QString window_;
    QString log_;         // the whole log as last read
    qint64 logSize_ = -1; // its size in bytes
    QElapsedTimer sinceShift_;
    qsizetype heard_ = 0; // how much of the log the checks have read
    QStringList said_;    // all Orca said, as the checks read it
    int stockCards_ = kDeckSize;

    // Orca writes its log through a buffer; Shift types nothing and makes it write out. Each
    // key holds the game up until Orca has seen it, so Shift goes only when the log has not
    // grown, and at most once a second.
    QString Log() {
        QFile file(logPath_);
        if (file.size() == logSize_ && sinceShift_.elapsed() >= 1000) {
            Run("xdotool", {"key", "shift"});
            sinceShift_.start();
        }
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray log = file.readAll();
        logSize_ = log.size();
        return QString::fromUtf8(log);
    }

    // What Orca spoke since the last check, one utterance a line, but for the Shift keys that
    // make it write.
    QStringList Spoken() {
        const QString log = log_ = Log();
        static const QRegularExpression line(QStringLiteral("SPEECH OUTPUT: '([^']*)'"));
        QStringList spoken;
        for (auto match = line.globalMatch(log, heard_); match.hasNext();)
            if (const QString text = match.next().captured(1); !text.contains("shift"))
                spoken << text;
        heard_ = log.size();
        said_ << spoken;
        return spoken;
    }

    // Waits until Orca has spoken a line holding one of `texts`; all it spoke meanwhile goes to
    // `heard`. Empty when it did, else what never came.
    QString Hear(const QStringList& texts, QStringList* heard = nullptr) {
        QStringList all;
        const bool done = WaitUntil([&] {
            all << Spoken();
            for (const QString& line : all)
                for (const QString& text : texts)
                    if (line.contains(text))
                        return true;
            return false;
        });
        if (heard)
            *heard = all;
        if (done)
            return {};
        return QStringLiteral("Orca never said 「%1」 within %2 s; it said: 「%3」%4")
            .arg(texts.join(QStringLiteral("」 or 「")))
            .arg(kWaitMs / 1000)
            .arg(all.join(QStringLiteral("」 「")), test_support::GoneMessage(tamore_));
    }
    QString Hear(const QString& text, QStringList* heard = nullptr) {
        return Hear(QStringList{text}, heard);
    }

    QImage View() {
        const QImage screen =
            QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
                QImage::Format_RGB32);
        const QRect view = FindView(screen);
        return view.isEmpty() ? QImage() : screen.copy(view.x(), view.y(), 600, 500);
    }

    // The cards of the table in deal order, as the screen shows them.
    std::vector<int> CardsOnScreen(const QImage& view, int count) {
        std::vector<int> cards;
        for (int k = 0; k < count; ++k)
            cards.push_back(sheet_.Identify(view, VisibleCell(k, count)).card);
        return cards;
    }

    // The place of the table (a card's visible part, or the stock's top back) that the keyboard's
    // ring frames on `view`, when it shows.
    std::optional<QRect> Ring(const QImage& view, int count, int stockCards) const {
        std::vector<QRect> places;
        for (int k = 0; k < count; ++k)
            places.push_back(VisibleCell(k, count));
        places.push_back(QRect(StockBackLeft(std::max(BacksFor(stockCards), 1)), kStockTop,
                               kCardWidth, kCardHeight));
        for (const QRect& place : places) {
            bool framed = true;
            for (int x = place.left(); x <= place.right() && framed; ++x)
                framed = PixelAt(view, x, place.top()) == shell::TableView::kRingOuter &&
                         PixelAt(view, x, place.bottom()) == shell::TableView::kRingOuter;
            for (int y = place.top(); y <= place.bottom() && framed; ++y)
                framed = PixelAt(view, place.left(), y) == shell::TableView::kRingOuter &&
                         PixelAt(view, place.right(), y) == shell::TableView::kRingOuter;
            if (framed)
                return place;
        }
        return std::nullopt;
    }

    // The card inside the ring, from the place less the ring's two pixels; -1 when none.
    int CardInsideRing(const QImage& view, const QRect& ring) const {
        const QRect inside = ring.adjusted(2, 2, -2, -2);
        for (int card = 0; card < kDeckSize; ++card)
            if (CountDifferences(view, Device(inside.topLeft()), sheet_.Image(),
                                 Device(Sheet::Face(card) + QPoint(2, 2)), inside.size() * scale,
                                 false, 0) == 0)
                return card;
        return -1;
    }

    // Waits until the screen shows the table settled with `count` cards and `stockCards` in
    // the stock: each place a face, none marked, and the whole view as the sheet draws that
    // table, so no flight or closing-up is under way. The cards go to `cards`; empty when it
    // settled, else how the screen differed last.
    QString SettleOn(int count, int stockCards, std::vector<int>& cards) {
        QString problem;
        const bool settled = WaitUntil([&] {
            const QImage view = View();
            if (view.isNull()) {
                problem = QStringLiteral("the table is not on the screen");
                return false;
            }
            const std::optional<QRect> ring = Ring(view, count, stockCards);
            cards = CardsOnScreen(view, count);
            for (int k = 0; k < count; ++k)
                if (ring == VisibleCell(k, count))
                    cards[k] = CardInsideRing(view, *ring);
            for (int k = 0; k < count; ++k)
                if (cards[k] < 0 || (ring != VisibleCell(k, count) &&
                                     sheet_.Identify(view, VisibleCell(k, count)).inverted)) {
                    problem =
                        QStringLiteral("%1 shows %2")
                            .arg(CellName(k, count), sheet_.Describe(view, VisibleCell(k, count)));
                    return false;
                }
            QImage composed = sheet_.Compose(cards, BacksFor(stockCards));
            if (ring) {
                // The ring as the view paints it: a bright line over the outline, a dark one
                // inside.
                QPainter painter(&composed);
                painter.setPen(Qt::NoPen);
                for (const auto& [inset, colour] : {std::pair{0, shell::TableView::kRingOuter},
                                                    std::pair{1, shell::TableView::kRingInner}}) {
                    const QRect frame = Device(ring->adjusted(inset, inset, -inset, -inset));
                    const QRect inner = frame.adjusted(scale, scale, -scale, -scale);
                    painter.setClipRegion(QRegion(frame).subtracted(QRegion(inner)));
                    painter.fillRect(frame, QColor::fromRgb(colour));
                }
            }
            problem = PictureDifference(view, composed, view.rect());
            if (problem.isEmpty())
                view.save(QDir(outDir).filePath("table.png"));
            return problem.isEmpty();
        });
        stockCards_ = stockCards;
        if (settled)
            return {};
        return QStringLiteral("the screen never settled on %1 cards and %2 in the stock within "
                              "%3 s: %4")
            .arg(count)
            .arg(stockCards)
            .arg(kWaitMs / 1000)
            .arg(problem);
    }

    // Waits until the game's window has the keyboard's focus again, after a message box.
    QString FocusBack() {
        if (WaitUntil([&] { return Run("xdotool", {"getwindowfocus"}) == window_; }))
            return {};
        return QStringLiteral("the game's window %1 never had the focus back; it is on %2")
            .arg(window_, Run("xdotool", {"getwindowfocus"}));
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("LANGUAGE").startsWith(QStringLiteral("en"))) {
            words = &kEnglish;
            const QString problem = test_support::SpeakEnglish(englishCatalogue);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QVERIFY(sheet_.Load(sheetPath));
        QVERIFY(home_.isValid());
        logPath_ = home_.filePath("orca-debug.log");
        sinceShift_.start();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        environment.insert("XDG_RUNTIME_DIR", home_.path());
        environment.insert("GSETTINGS_BACKEND", "memory");
        orca_.setProcessEnvironment(environment);
        orca_.setProcessChannelMode(QProcess::MergedChannels);
        orca_.start("orca", {"--debug-file", logPath_});
        QVERIFY2(orca_.waitForStarted(10000), "orca does not start");
        // Orca joins the accessibility bus once its listeners are in place; until a program of
        // the desktop has the keys, nothing makes it write its log out.
        accessibility::AccessibilityBus bus;
        QVERIFY2(WaitUntil([&] { return bus.Connect(); }),
                 "no accessibility bus on the session bus");
        QVERIFY2(WaitUntil([&] { return bus.Application("orca").has_value(); }),
                 qPrintable(QStringLiteral("orca never joined the accessibility bus; its "
                                           "output:\n") +
                            QString::fromLocal8Bit(orca_.readAll())));

        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        const QString problem = test_support::StartGame(tamore_, tamorePath, environment,
                                                        {"--deal", QString::number(kDeal)});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(WaitUntil([&] {
                     window_ = Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                               QString::number(tamore_.processId())})
                                   .section('\n', -1);
                     return !window_.isEmpty();
                 }),
                 "the game's window never showed");
        Run("xdotool", {"windowfocus", "--sync", window_});
        // Orca names the focused button as the window opens; but when it takes up the window's
        // activation only after the focus has reached the button, as on a busy machine, it
        // settles on the button in silence, which its log tells.
        QStringList heard;
        const QString button = words->tamore + " push button";
        QVERIFY2(WaitUntil([&] {
                     heard << Spoken();
                     return heard.join('\n').contains(button) ||
                            log_.contains("locusOfFocus: [push button | " + words->tamore + "]");
                 }),
                 qPrintable("Orca neither said 「" + button + "」 nor settled on it; it said: 「" +
                            heard.join("」 「") + "」"));
    }

    void cleanupTestCase() {
        QFile::remove(QDir(outDir).filePath("orca-debug.log"));
        QFile::copy(logPath_, QDir(outDir).filePath("orca-debug.log"));
        QFile output(QDir(outDir).filePath("tamore-output.txt"));
        if (output.open(QIODevice::WriteOnly))
            output.write(tamore_.readAll());
        for (QProcess* process : {&tamore_, &orca_})
            if (process->state() == QProcess::Running) {
                process->kill();
                process->waitForFinished(5000);
            }
    }

    void playsWithKeysAndHearsEveryMove() {
        QDir().mkpath(outDir);
        // The panel's tab order, then Space on タモレ.
        Key("Tab");
        EXPECT_NO_PROBLEM(Hear(words->monteCarlo + " push button"));
        Key("Tab");
        EXPECT_NO_PROBLEM(Hear(words->tamore + " push button"));
        Key("space");
        game::GameState opening;
        opening.NewGame(kDeal);
        opening.game = game::GameKind::Tamore;
        for (int row = 0; row < 4; ++row)
            opening.DealRow();
        EXPECT_NO_PROBLEM(Hear(QString::fromStdString(a11y::OpeningDealt(opening))));

        // Walking the first row, Orca names each card the screen shows there.
        std::vector<int> cards;
        EXPECT_NO_PROBLEM(SettleOn(16, kDeckSize - 16, cards));
        for (int k = 1; k < 4; ++k) {
            Key("Right");
            QStringList heard;
            EXPECT_NO_PROBLEM(Hear(NameOf(cards[k]), &heard));
            // The place is an utterance of its own after the name, perhaps in a later write.
            const QString place = PlaceText(1, k + 1);
            if (!heard.join(' ').contains(place))
                EXPECT_NO_PROBLEM(Hear(place));
        }
        Key("Home");
        EXPECT_NO_PROBLEM(Hear(NameOf(cards[0])));

        // A pair taken, dealing until the table shows one.
        bool taken = false;
        for (int deals = 0; deals < 8; ++deals) {
            const int count = static_cast<int>(cards.size());
            std::optional<std::pair<int, int>> pair;
            for (int a = 0; a < count && !pair; ++a)
                for (int b = a + 1; b < count && !pair; ++b)
                    if (cards[a] % kRanks == cards[b] % kRanks &&
                        std::abs(a % kColumns - b % kColumns) <= 1 &&
                        std::abs(a / kColumns - b / kColumns) <= 1)
                        pair = std::pair{a, b};
            if (pair) {
                for (const int k : {pair->first, pair->second}) {
                    // By way of the stock, so that the focus moves even onto the first card.
                    Key("End");
                    Key("End");
                    Key("Home");
                    for (int step = 0; step < k; ++step)
                        Key("Right");
                    EXPECT_NO_PROBLEM(Hear(NameOf(cards[k])));
                    Key("space");
                }
                EXPECT_NO_PROBLEM(Hear(words->pairTaken));
                // The next press would be dropped while the cards close up.
                const int refill = std::min(2, stockCards_);
                EXPECT_NO_PROBLEM(SettleOn(count - 2 + refill, stockCards_ - refill, cards));
                taken = true;
                break;
            }
            // By way of the first card, so that the focus moves even from the stock.
            Key("Home");
            Key("End");
            Key("End");
            EXPECT_NO_PROBLEM(Hear(words->stock));
            Key("space");
            EXPECT_NO_PROBLEM(Hear(words->rowDealt));
            const int dealt = std::min(kColumns, stockCards_);
            EXPECT_NO_PROBLEM(SettleOn(count + dealt, stockCards_ - dealt, cards));
        }

        QVERIFY2(taken, "no pair showed after eight rows");

        // A row dealt from the stock.
        Key("End");
        Key("End");
        Key("space");
        EXPECT_NO_PROBLEM(Hear(words->rowDealt));
        const int dealt = std::min(kColumns, stockCards_);
        EXPECT_NO_PROBLEM(
            SettleOn(static_cast<int>(cards.size()) + dealt, stockCards_ - dealt, cards));

        // The hint through F10 and the menu bar: to the right of ゲーム, past カードを配る.
        Key("F10");
        EXPECT_NO_PROBLEM(Hear(words->gameMenu));
        Key("Right");
        Key("Right");
        EXPECT_NO_PROBLEM(Hear(words->hintItem));
        Key("Return");
        // The deal holds a pair here: the hint names both cards with their places.
        EXPECT_NO_PROBLEM(Hear(words->hint));

        // The keys that find and read cards, on the table as the screen shows it.
        const game::GameState table = TableOf(cards, stockCards_);
        QStringList heard;
        Key("h");
        EXPECT_NO_PROBLEM(Hear(words->hint, &heard));
        const QRegularExpression hintWords(words->hintPattern);
        const QRegularExpressionMatch hint = hintWords.match(heard.join('\n'));
        QVERIFY2(hint.hasMatch(), qPrintable("the hint named no two cards with places: 「" +
                                             heard.join("」 「") + "」"));
        const int first = CellOfPlace(hint.captured(2));
        const int second = CellOfPlace(hint.captured(4));
        QCOMPARE(hint.captured(1), NameOf(cards[first]));
        QCOMPARE(hint.captured(3), NameOf(cards[second]));
        // P leads from the first card to its partner: its name, then its place.
        Key("p");
        EXPECT_NO_PROBLEM(Hear(NameOf(cards[second]), &heard));
        if (!heard.join(' ').contains(hint.captured(4)))
            EXPECT_NO_PROBLEM(Hear(hint.captured(4)));
        // T goes on to the next card in deal order that has a partner.
        const auto next = game::NextTakeable(table, second, game::Direction::Forward);
        QVERIFY(next);
        Key("t");
        EXPECT_NO_PROBLEM(Hear(NameOf(cards[*next])));
        // R reads that card's row; S the whole table in one line.
        Key("r");
        EXPECT_NO_PROBLEM(Hear(QString::fromStdString(a11y::Row(table, *next))));
        Key("s");
        EXPECT_NO_PROBLEM(Hear(QString::fromStdString(a11y::Summary(table))));

        // Undo and redo by their keys: the pair back on the table, then taken again.
        const int onTable = static_cast<int>(cards.size());
        const int inStock = stockCards_;
        Key("ctrl+z");
        EXPECT_NO_PROBLEM(Hear(words->undone));
        Key("ctrl+shift+z");
        EXPECT_NO_PROBLEM(Hear(words->pairTaken));
        EXPECT_NO_PROBLEM(SettleOn(onTable, inStock, cards));

        // A card marked, and Escape takes the mark off.
        Key("Home");
        Key("space");
        Key("Escape");
        EXPECT_NO_PROBLEM(Hear(words->unmarked));

        // 勝てる配りだけ on, then a new game, which can be won: the demo plays it, each pair heard
        // as the player's, until a key stops it.
        Key("F10");
        EXPECT_NO_PROBLEM(Hear(words->gameMenu));
        Key("Up");
        EXPECT_NO_PROBLEM(Hear(words->quitItem));
        Key("Up");
        EXPECT_NO_PROBLEM(Hear(words->winnableOnlyItem));
        Key("Return");
        Key("ctrl+n");
        // The panel again, its tab order as at the start.
        Key("Tab");
        EXPECT_NO_PROBLEM(Hear(words->monteCarlo + " push button"));
        Key("Tab");
        EXPECT_NO_PROBLEM(Hear(words->tamore + " push button"));
        Key("space");
        EXPECT_NO_PROBLEM(Hear(QString::fromStdString(a11y::OpeningDealt(opening))));
        Key("F10");
        EXPECT_NO_PROBLEM(Hear(words->gameMenu));
        for (int step = 0; step < 3; ++step)
            Key("Right");
        EXPECT_NO_PROBLEM(Hear(words->dealByNumberItem));
        Key("Up");
        EXPECT_NO_PROBLEM(Hear(words->demoItem));
        Key("Return");
        EXPECT_NO_PROBLEM(Hear(words->demoStarted));
        EXPECT_NO_PROBLEM(Hear(words->pairTaken));
        EXPECT_NO_PROBLEM(Hear(words->pairTaken));
        Key("x");
        EXPECT_NO_PROBLEM(Hear(words->demoStopped));

        // The demo has left a game that can be won: B says so, and changes nothing.
        Key("b");
        EXPECT_NO_PROBLEM(Hear(words->canStillWin));
        Key("Return");

        // The close question, through the menu: ゲーム, up to 終了.
        Key("F10");
        EXPECT_NO_PROBLEM(Hear(words->gameMenu));
        Key("Up");
        EXPECT_NO_PROBLEM(Hear(words->quitItem));
        Key("Return");
        EXPECT_NO_PROBLEM(Hear(words->quitQuestion));
    }

    // In English, all Orca said from its start, the game's names, cards, places and moves among
    // it, without a word of Japanese; Orca's own words come in English here too.
    void saidNothingInJapanese() {
        if (!words->english)
            QSKIP("the game speaks Japanese");
        said_ << Spoken();
        QVERIFY2(said_.size() > 1, "Orca said nothing");
        QStringList japanese;
        for (const QString& line : said_)
            if (test_support::HasJapanese(line))
                japanese << line;
        QVERIFY2(japanese.isEmpty(),
                 qPrintable("Orca said in Japanese: 「" + japanese.join("」 「") + "」"));
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        qCritical("usage: orca_test TAMORE CARDS_PNG OUT_DIR ENGLISH_QM");
        return 2;
    }
    tamorePath = arguments[1];
    sheetPath = arguments[2];
    outDir = arguments[3];
    englishCatalogue = arguments[4];
    QStringList testArguments{arguments[0]};
    testArguments << arguments.mid(5);
    WithOrca test;
    return QTest::qExec(&test, testArguments);
}

#include "orca_test.moc"
