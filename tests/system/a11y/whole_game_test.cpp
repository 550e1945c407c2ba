// A whole game of タモレ played as a player without sight plays it: the table is read from the
// accessibility bus alone (the list 場, its cards' names, places and states), every move is
// made with keys alone, and the game must end in success or with no pair left, as the tree
// tells. Every move is checked against the tree before and after it. Nothing is timed: each
// step waits for the tree to show what it expects, up to a limit generous enough for a busy
// machine.
//
// The game is read in the language that the environment gives it and the test alike: Japanese,
// or English with LANGUAGE=en, where no text it shows may hold Japanese writing.
//
// With TAMORE_TEST_STATUS_BAR set, the status bar is on (as a player leaves it in the settings)
// and the game is one the first-pair-found player loses though its deal can be won: after every
// move the test waits for the bar's word on the position, and the move that loses the game must
// be told on the focused card once, and no other move.
//
// Usage: whole_game_test TAMORE ENGLISH_QM [QtTest options]
// ENGLISH_QM is the program's English catalogue, which gives the test the game's own sentences
// when it runs in English. Run it on an X display (xvfb-run) inside its own session bus
// (dbus-run-session), which the accessibility bus hangs off.

#include "Accessibility.h"
#include "EnglishText.h"
#include "FreshState.h"
#include "Programs.h"
#include "a11y/SpokenText.h"
#include "game/GameState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

using accessibility::AccessibilityBus;
using accessibility::Accessible;
using accessibility::State;

namespace {

QString tamorePath;
QString englishCatalogue;

constexpr int kDeckSize = 52;
// A deal that the first-pair-found player wins, after dealing from the stock four times, the
// first time before any pair: every path of the play, success at the end.
constexpr game::DealNumber kWonDeal = 1123;
// A deal that can be won and that the same player loses by its twelfth move, four moves before
// the game can go no further.
constexpr game::DealNumber kLostDeal = 7;
// The deal played: the won one, or with the status bar the lost one.
game::DealNumber kDeal = kWonDeal;
bool withStatusBar = false;
// The longest any one awaited change of the tree may take to come.
constexpr int kStepTimeoutMs = 60000;
// More moves than any deal can take: every pair and every row.
constexpr int kMaxMoves = 100;

// The game's words in one language. The English ones are written out here, not taken from the
// program's catalogue, so that a wrong translation fails.
struct Words {
    test_support::CardWords cards;
    QString counts; // %1 on the table, %2 in the stock
    // What joins what a move did to the name of the card it is said on.
    QString sentences;
    // The game's name: the application's, its button's on the panel, the table's first word.
    QString game;
    QString window; // what xdotool finds the main window's title by
    QString table;
    QString stock;
    QString stockEmpty;
    QString stockLeft; // %1 cards
    QString success;
    QStringList noPair;
    QString no; // the answer to the success question that leaves the game as it is
    // The status bar's words on the position, and what a screen reader hears at the move that
    // loses a game that could be won.
    QStringList verdicts; // can still be won, can no longer be won, won, over
    QString losingMove;
    bool english = false;
};

const Words kJapanese{
    .cards = test_support::kJapaneseCards,
    .counts = QStringLiteral("場に %1 枚、山札 %2 枚"),
    .sentences = QStringLiteral("。"),
    .game = QStringLiteral("タモレ"),
    .window = QStringLiteral("Ver\\.1\\.2"),
    .table = QStringLiteral("場"),
    .stock = QStringLiteral("山札"),
    .stockEmpty = QStringLiteral("山札なし"),
    .stockLeft = QStringLiteral("残り %1 枚"),
    .success = QStringLiteral("成功しました"),
    .noPair = {QStringLiteral("とれるカードがありません"),
               QStringLiteral("取れるカードがありません")},
    .no = QStringLiteral("いいえ"),
    .verdicts = {QStringLiteral("まだ勝てます"), QStringLiteral("もう勝てません"),
                 QStringLiteral("勝ちました"), QStringLiteral("ゲームは終わりました")},
    .losingMove = QStringLiteral("この手で、もう勝てなくなりました"),
};

const Words kEnglish{
    .cards = test_support::kEnglishCards,
    .counts = QStringLiteral("%1 on the table, %2 in the stock"),
    .sentences = QStringLiteral(". "),
    .game = QStringLiteral("Tamore"),
    .window = QStringLiteral("^Tamore$"),
    .table = QStringLiteral("Table"),
    .stock = QStringLiteral("Stock"),
    .stockEmpty = QStringLiteral("stock empty"),
    .stockLeft = QStringLiteral("%1 left"),
    .success = QStringLiteral("You won!"),
    .noPair = {QStringLiteral("No card can be taken.")},
    .no = QStringLiteral("No"),
    .verdicts = {QStringLiteral("Can still be won"), QStringLiteral("Can no longer be won"),
                 QStringLiteral("Won"), QStringLiteral("The game is over")},
    .losingMove = QStringLiteral("With that move the game can no longer be won"),
    .english = true,
};

// Chosen before anything is read, once for the whole run.
const Words* words = &kJapanese;

// What is wrong with `text` of `what` in the language the game is read in: empty in Japanese.
QString NotInEnglish(const QString& what, const QString& text) {
    if (!words->english || !test_support::HasJapanese(text))
        return {};
    return QStringLiteral("%1 「%2」 holds Japanese").arg(what, text);
}

// What the game says of the table of kDeal in タモレ with these counts.
QString DescriptionOf(int onTable, int inStock) {
    game::GameState state;
    state.NewGame(kDeal);
    state.game = game::GameKind::Tamore;
    state.nokori = onTable + inStock;
    state.dan = (onTable + state.ColumnCount() - 1) / state.ColumnCount();
    return QString::fromStdString(a11y::TableDescription(state));
}

// The rank of a card's name (「8、ハート」, "8 of hearts"), or -1 when the name is not a card's.
int RankOf(const QString& name) {
    static const QHash<QString, int> ranks = [] {
        QHash<QString, int> names;
        for (int rank = 0; rank < words->cards.ranks.size(); ++rank)
            for (const QString& suit : words->cards.suits)
                names.insert(words->cards.card.arg(words->cards.ranks[rank], suit), rank);
        return names;
    }();
    return ranks.value(name, -1);
}

QString PlaceText(int index, int columns) {
    return words->cards.place.arg(index / columns + 1).arg(index % columns + 1);
}

// The table's counts from the end of its description.
const QRegularExpression& CountsAtTheEnd() {
    static const QRegularExpression counts = [] {
        QString pattern = QRegularExpression::escape(words->counts);
        pattern.replace(QRegularExpression(QStringLiteral(R"(\\%\d)")), QStringLiteral("(\\d+)"));
        return QRegularExpression(pattern + "$");
    }();
    return counts;
}

struct Place {
    Accessible object;
    QString name;
    QString description;
    quint64 states = 0;
};

// The list 場 as read at one moment.
struct Table {
    QString description;
    QString game;
    int onTable = -1;
    int inStock = -1;
    int columns = 0;
    QList<Place> cards; // in deal order
    Place stock;
    // Children described by something other than their place or count, though they do not
    // have the focus: what a screen reader would read out of turn.
    QStringList strayDescriptions;

    QStringList Names() const {
        QStringList names;
        for (const Place& card : cards)
            names << card.name;
        return names;
    }
    int Total() const { return onTable + inStock; }
    QString Counts() const { return words->counts.arg(onTable).arg(inStock); }
    // Two touching cards of equal rank, the first in deal order.
    std::optional<std::pair<int, int>> FindPair() const {
        const int count = static_cast<int>(cards.size());
        for (int a = 0; a < count; ++a)
            for (int b = a + 1; b < count; ++b)
                if (std::abs(a % columns - b % columns) <= 1 &&
                    std::abs(a / columns - b / columns) <= 1 &&
                    RankOf(cards[a].name) == RankOf(cards[b].name))
                    return std::pair{a, b};
        return std::nullopt;
    }
    QString Describe(int index) const {
        return QStringLiteral("%1 (%2)").arg(cards[index].name, PlaceText(index, columns));
    }
};

} // namespace

class WholeGame : public QObject {
    Q_OBJECT

    QProcess tamore_;
    AccessibilityBus bus_;
    Accessible application_;
    Accessible list_;
    bool broken_ = false;
    Table table_; // as last settled
    int moves_ = 0;
    int pairs_ = 0;
    int droppedPresses_ = 0;
    std::optional<Accessible> endBox_;
    QStringList strayDescriptions_;
    // With the status bar: the folders whose settings turn it on, its last word on the
    // position, and the moves at which the losing move was told.
    test_support::FreshState state_;
    QString verdict_;
    QList<int> toldLosing_;
    int lostAt_ = -1;

    QString Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
        return test_support::RunProgram(program, arguments, ok);
    }
    void Keys(const QStringList& keys) {
        Run("xdotool", QStringList{"key", "--delay", "30"} + keys);
    }

    QString ProgramGone() { return test_support::GoneMessage(tamore_); }

    // Polls `done` until it gives a value, the time is up or the program has gone.
    template <class T>
    std::optional<T> WaitFor(int timeoutMs, const std::function<std::optional<T>()>& done) {
        QElapsedTimer clock;
        clock.start();
        do {
            if (!ProgramGone().isEmpty())
                return std::nullopt;
            if (std::optional<T> value = done())
                return value;
            QTest::qWait(100);
        } while (clock.elapsed() < timeoutMs);
        return std::nullopt;
    }

    // What a glance at the table gives: its description and its children's names.
    QStringList Glance() const {
        QStringList seen{bus_.Description(list_)};
        for (const Accessible& child : bus_.Children(list_))
            seen << bus_.Name(child);
        return seen;
    }

    // Reads the whole list and checks it is a table: its description names the game and the
    // counts, one child per card and the stock last, every card named as a card once, every
    // card but the focused one described by its place, and in English no Japanese in any of
    // their texts. Empty when all holds.
    QString Read(Table& table) const {
        table = Table();
        table.description = bus_.Description(list_);
        // The counts are read from its end; the whole must be what the game says of the deal
        // with those counts.
        const QRegularExpressionMatch match = CountsAtTheEnd().match(table.description);
        if (!match.hasMatch() || !table.description.startsWith(words->game))
            return QStringLiteral("the table's description is 「%1」").arg(table.description);
        table.game = words->game;
        table.columns = 4;
        table.onTable = match.captured(1).toInt();
        table.inStock = match.captured(2).toInt();
        if (const QString expected = DescriptionOf(table.onTable, table.inStock);
            table.description != expected)
            return QStringLiteral("the table's description is 「%1」, not 「%2」")
                .arg(table.description, expected);
        if (const QString problem =
                NotInEnglish(QStringLiteral("the table's description"), table.description);
            !problem.isEmpty())
            return problem;

        const QList<Accessible> children = bus_.Children(list_);
        QList<Place> places;
        for (const Accessible& child : children)
            places.append({child, bus_.Name(child), bus_.Description(child), bus_.States(child)});
        QStringList problems;
        for (int index = 0; index < places.size(); ++index)
            for (const QString& problem :
                 {NotInEnglish(QStringLiteral("child %1's name").arg(index), places[index].name),
                  NotInEnglish(QStringLiteral("child %1's description").arg(index),
                               places[index].description)})
                if (!problem.isEmpty())
                    problems << problem;
        if (bus_.Description(list_) != table.description)
            return QStringLiteral("the table changed while it was read");
        if (places.size() != table.onTable + 1)
            return QStringLiteral("「%1」 but the list has %2 children")
                .arg(table.description)
                .arg(places.size());
        // The focused child may speak the last move before its own name; any other child
        // that does is recorded.
        QStringList strayNames;
        for (int index = 0; index < places.size(); ++index) {
            Place& place = places[index];
            if (!place.name.contains(words->sentences))
                continue;
            if (!AccessibilityBus::Has(place.states, State::Focused))
                strayNames << QStringLiteral("child %1 is named 「%2」 without the focus")
                                  .arg(index)
                                  .arg(place.name);
            place.name = place.name.section(words->sentences, -1);
        }
        table.stock = places.takeLast();
        table.cards = places;

        table.strayDescriptions = strayNames;
        int focused = 0;
        int focusedIndex = -1;
        for (int index = 0; index <= table.cards.size(); ++index)
            if (AccessibilityBus::Has(
                    (index < table.cards.size() ? table.cards[index] : table.stock).states,
                    State::Focused)) {
                ++focused;
                focusedIndex = index;
            }
        if (focused > 1)
            problems << QStringLiteral("%1 children are focused").arg(focused);
        if (table.stock.name != words->stock)
            problems
                << QStringLiteral("the last child is 「%1」, not the stock").arg(table.stock.name);
        const QString stockText =
            table.inStock == 0 ? words->stockEmpty : words->stockLeft.arg(table.inStock);
        if (!AccessibilityBus::Has(table.stock.states, State::Focused) &&
            table.stock.description != stockText)
            table.strayDescriptions
                << QStringLiteral("the stock is described 「%1」, not 「%2」, with the focus on "
                                  "child %3")
                       .arg(table.stock.description, stockText)
                       .arg(focusedIndex);
        for (int index = 0; index < table.cards.size(); ++index) {
            const Place& card = table.cards[index];
            if (RankOf(card.name) < 0)
                problems << QStringLiteral("child %1 is named 「%2」").arg(index).arg(card.name);
            if (table.Names().indexOf(card.name) != index)
                problems << QStringLiteral("「%1」 is on the table twice").arg(card.name);
            if (!AccessibilityBus::Has(card.states, State::Selectable))
                problems << QStringLiteral("「%1」 is not selectable").arg(card.name);
            if (!AccessibilityBus::Has(card.states, State::Focused) &&
                card.description != PlaceText(index, table.columns))
                table.strayDescriptions
                    << QStringLiteral("child %1 「%2」 is described 「%3」, not 「%4」, with the "
                                      "focus on child %5")
                           .arg(index)
                           .arg(card.name, card.description, PlaceText(index, table.columns))
                           .arg(focusedIndex);
        }
        return problems.join(QStringLiteral("; "));
    }

    // Waits for the table to read as a table that `expected` accepts, the same twice running,
    // then keeps it in table_. The tree shows a move's outcome at its start, while its flight is
    // still to come. Empty when it did, else what the table showed last.
    QString Settle(const QString& what, const std::function<bool(const Table&)>& expected) {
        QString problem;
        QStringList previous;
        const auto settled = WaitFor<Table>(kStepTimeoutMs, [&]() -> std::optional<Table> {
            Table table;
            problem = Read(table);
            if (!problem.isEmpty() || !expected(table)) {
                previous.clear();
                return std::nullopt;
            }
            const QStringList seen = Glance();
            const bool same = seen == previous;
            previous = seen;
            if (!same || seen.first() != table.description)
                return std::nullopt;
            return table;
        });
        if (const QString gone = ProgramGone(); !gone.isEmpty())
            return gone;
        if (!settled)
            return QStringLiteral("the table never showed %1 within %2 s; it reads 「%3」%4")
                .arg(what)
                .arg(kStepTimeoutMs / 1000)
                .arg(bus_.Description(list_), problem.isEmpty() ? QString() : ": " + problem);
        table_ = *settled;
        for (const QString& stray : table_.strayDescriptions)
            strayDescriptions_ << QStringLiteral("move %1: %2").arg(moves_).arg(stray);
        return {};
    }

    // The child the cursor stands on, -1 when none, from the states alone.
    int Focused() const {
        const QList<Accessible> children = bus_.Children(list_);
        for (int index = 0; index < children.size(); ++index)
            if (AccessibilityBus::Has(bus_.States(children[index]), State::Focused))
                return index;
        return -1;
    }

    // Walks the cursor to child `index` of table_ (its stock when past the cards) by keys, as
    // a player counts places: Home, then down the first column, then along the row.
    QString WalkTo(int index) {
        const int count = static_cast<int>(table_.cards.size());
        QStringList keys{"Home"};
        if (index >= count) {
            keys << "End"
                 << "End";
        } else {
            for (int row = 0; row < index / table_.columns; ++row)
                keys << "Down";
            for (int column = 0; column < index % table_.columns; ++column)
                keys << "Right";
        }
        Keys(keys);
        const auto there = WaitFor<bool>(kStepTimeoutMs, [&]() -> std::optional<bool> {
            if (Focused() == index)
                return true;
            return std::nullopt;
        });
        if (there)
            return {};
        return QStringLiteral("after %1 the cursor is on child %2, not on child %3")
            .arg(keys.join(' '))
            .arg(Focused())
            .arg(index);
    }

    bool Selected(int index) const {
        const QList<Accessible> children = bus_.Children(list_);
        return index < children.size() &&
               AccessibilityBus::Has(bus_.States(children[index]), State::Selected);
    }

    // Presses Space on child `index` of table_ until `shown` holds. A press during a move's
    // flight or closing-up is dropped, and nothing tells when those end; but keys are handled in
    // order and the cursor moves at any time, so once a step of the cursor after the press
    // shows, the press has been handled: `shown` holds then, or it was dropped and is made
    // again. Empty when it showed.
    QString PressUntil(int index, const std::function<bool()>& shown) {
        // The step goes to the first card, or from it to the second.
        const int probe = index == 0 ? 1 : 0;
        const QStringList probeKeys{index == 0 ? "Right" : "Home"};
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kStepTimeoutMs) {
            if (const QString problem = WalkTo(index); !problem.isEmpty())
                return problem;
            Keys({"space"});
            Keys(probeKeys);
            const auto handled = WaitFor<bool>(kStepTimeoutMs, [&]() -> std::optional<bool> {
                if (shown())
                    return true;
                if (Focused() == probe)
                    return false;
                return std::nullopt;
            });
            if (!handled)
                return QStringLiteral("after Space on child %1 and %2, the cursor never reached "
                                      "child %3; it is on child %4")
                    .arg(index)
                    .arg(probeKeys.join(' '))
                    .arg(probe)
                    .arg(Focused());
            if (*handled || shown())
                return {};
            ++droppedPresses_;
            qInfo("      the press on child %d was dropped during a move; pressing again", index);
        }
        return QStringLiteral("every press on child %1 for %2 s was dropped")
            .arg(index)
            .arg(kStepTimeoutMs / 1000);
    }

    std::optional<Accessible> OpenBox() const { return bus_.OpenBox(application_); }

    // For messages: the roles and names below `root`, one a line, indented by depth.
    QString Outline(const Accessible& root, int depth = 0) const {
        QString outline = QStringLiteral("%1%2 「%3」\n")
                              .arg(QString(depth * 2, ' '), bus_.RoleName(root), bus_.Name(root));
        if (depth < 6 && bus_.RoleName(root) != "list")
            for (const Accessible& child : bus_.Children(root))
                outline += Outline(child, depth + 1);
        return outline;
    }

    void Log(const QString& text) { qInfo("%3d  %s", moves_, qPrintable(text)); }

    // Takes the pair (first, second) of table_ with the keys and checks what the tree shows.
    void TakePair(int first, int second) {
        const Table before = table_;
        Log(QStringLiteral("pair %1 + %2").arg(before.Describe(first), before.Describe(second)));
        QString problem = PressUntil(first, [&] { return Selected(first); });
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("「%1」 never showed as selected after Space: %2")
                                .arg(before.cards[first].name, problem)));
        problem = WalkTo(second);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        Table marked;
        problem = Read(marked);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (int index = 0; index < marked.cards.size(); ++index)
            QVERIFY2(AccessibilityBus::Has(marked.cards[index].states, State::Selected) ==
                         (index == first),
                     qPrintable(QStringLiteral("with only 「%1」 marked, 「%2」 %3 selected")
                                    .arg(before.cards[first].name, marked.cards[index].name,
                                         index == first ? "is not" : "is")));
        QVERIFY2(marked.Names() == before.Names(), "the table changed when one card was marked");

        // Cards are marked while the cards close up, but the refill's flight that follows drops
        // presses: the second press too may have to be made again.
        problem = PressUntil(second, [&] { return bus_.Description(list_) != before.description; });
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("Space on 「%1」 took no pair: %2")
                                                   .arg(before.cards[second].name, problem)));
        // The cards behind close up in deal order; the stock refills the end.
        const int refill = std::min(2, before.inStock);
        problem = Settle(QStringLiteral("the pair taken (%1 cards in all)").arg(before.Total() - 2),
                         [&](const Table& now) { return now.Total() == before.Total() - 2; });
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("the pair was not taken (before 「%1」): %2")
                                .arg(before.description, problem)));
        ++pairs_;

        QStringList expected = before.Names();
        expected.removeAt(second);
        expected.removeAt(first);
        const QStringList now = table_.Names();
        QCOMPARE(table_.inStock, before.inStock - refill);
        QCOMPARE(table_.onTable, before.onTable - 2 + refill);
        QVERIFY2(now.mid(0, expected.size()) == expected,
                 qPrintable(QStringLiteral("the cards did not close up in deal order:\n  before %1"
                                           "\n  after  %2")
                                .arg(before.Names().join(' '), now.join(' '))));
        for (const QString& name : now.mid(expected.size()))
            QVERIFY2(
                !before.Names().contains(name),
                qPrintable(QStringLiteral("the refill 「%1」 was on the table before").arg(name)));
        for (const Place& card : table_.cards)
            QVERIFY2(
                !AccessibilityBus::Has(card.states, State::Selected),
                qPrintable(QStringLiteral("「%1」 stays selected after the pair").arg(card.name)));
        Log(QStringLiteral("  -> %1").arg(table_.Counts()));
    }

    // The status bar's text, as the accessibility bus gives its label.
    QString StatusText() const {
        const auto bar = bus_.Find(application_, [&](const Accessible& object) {
            return bus_.RoleName(object) == "status bar";
        });
        if (!bar)
            return {};
        for (const Accessible& child : bus_.Children(*bar))
            if (bus_.RoleName(child) == "label")
                return bus_.Name(child);
        return {};
    }
    // Waits for the bar's word on the position the last move left, and notes whether the
    // focused card told the losing move.
    void HearTheStatusBar() {
        const auto verdict = WaitFor<QString>(kStepTimeoutMs, [&]() -> std::optional<QString> {
            const QString text = StatusText();
            if (!text.contains(table_.Counts()))
                return std::nullopt;
            for (const QString& word : words->verdicts)
                if (text.endsWith(word))
                    return word;
            return std::nullopt;
        });
        QVERIFY2(verdict, qPrintable(QStringLiteral("the status bar reads 「%1」 after 「%2」")
                                         .arg(StatusText(), table_.Counts())));
        const bool losing = verdict_ == words->verdicts[0] && *verdict == words->verdicts[1];
        if (losing)
            lostAt_ = moves_;
        verdict_ = *verdict;
        // Told at once with the bar's word; a move that loses nothing tells nothing of it.
        const auto told = [&]() -> std::optional<bool> {
            for (const Accessible& child : bus_.Children(list_))
                if (AccessibilityBus::Has(bus_.States(child), State::Focused) &&
                    bus_.Name(child).contains(words->losingMove))
                    return true;
            return std::nullopt;
        };
        if (losing ? WaitFor<bool>(5000, told).has_value() : told().has_value())
            toldLosing_ << moves_;
        Log(QStringLiteral("  the status bar: %1").arg(*verdict));
    }

    // Deals a row from the stock with the keys and checks the table grew by it.
    void Deal() {
        const Table before = table_;
        const int row = std::min(before.columns, before.inStock);
        Log(QStringLiteral("deal from the stock (%1 left)").arg(before.inStock));
        QString problem = PressUntil(static_cast<int>(before.cards.size()),
                                     [&] { return bus_.Description(list_) != before.description; });
        QVERIFY2(problem.isEmpty(), qPrintable("Space on the stock dealt nothing: " + problem));
        problem = Settle(QStringLiteral("the row dealt"),
                         [&](const Table& now) { return now.onTable == before.onTable + row; });
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(table_.onTable, before.onTable + row);
        QCOMPARE(table_.inStock, before.inStock - row);
        QVERIFY2(table_.Names().mid(0, before.onTable) == before.Names(),
                 "the cards on the table changed when a row was dealt");
        Log(QStringLiteral("  -> %1").arg(table_.Counts()));
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("LANGUAGE").startsWith(QStringLiteral("en"))) {
            words = &kEnglish;
            const QString problem = test_support::SpeakEnglish(englishCatalogue);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS",
                           asan.isEmpty() ? "detect_leaks=0" : asan + ":detect_leaks=0");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        withStatusBar = qEnvironmentVariableIsSet("TAMORE_TEST_STATUS_BAR");
        if (withStatusBar) {
            kDeal = kLostDeal;
            QVERIFY(state_.Valid());
            const QString folder = QString::fromStdString(state_.ConfigHome()) + "/tamore";
            QVERIFY(QDir().mkpath(folder));
            QFile settings(folder + "/tamore.conf");
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[view]\nstatusBar=true\n");
        }
        const QString problem = test_support::StartGame(tamore_, tamorePath, environment,
                                                        {"--deal", QString::number(kDeal)},
                                                        withStatusBar ? &state_ : nullptr);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const auto window = WaitFor<QString>(kStepTimeoutMs, [&]() -> std::optional<QString> {
            const QString id =
                Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                QString::number(tamore_.processId()), "--name", words->window})
                    .section('\n', 0, 0);
            if (id.isEmpty())
                return std::nullopt;
            return id;
        });
        QVERIFY2(ProgramGone().isEmpty(), qPrintable(ProgramGone()));
        QVERIFY2(window, qPrintable("no visible window titled " + words->window + " appeared"));
        bool focused = false;
        Run("xdotool", {"windowfocus", "--sync", *window}, &focused);
        QVERIFY2(focused, "cannot focus the window");

        QVERIFY2(bus_.Connect(), "no accessibility bus on the session bus");
        const auto application =
            WaitFor<Accessible>(kStepTimeoutMs, [&] { return bus_.Application(words->game); });
        QVERIFY2(application, "the program never showed on the accessibility bus");
        application_ = *application;
        const auto list = bus_.Find(application_, [&](const Accessible& object) {
            return bus_.Name(object) == words->table && bus_.RoleName(object) == "list";
        });
        QVERIFY2(list, qPrintable("no list 「" + words->table + "」 in the program's tree"));
        list_ = *list;
    }

    void cleanup() {
        // The game goes on without the panel's button read: Space still reaches it.
        if (QTest::currentTestFailed() &&
            qstrcmp(QTest::currentTestFunction(), "theChoiceIsReadable") != 0 &&
            qstrcmp(QTest::currentTestFunction(), "theWindowReadsInEnglish") != 0)
            broken_ = true;
    }

    void cleanupTestCase() {
        qInfo("%d moves, %d pairs taken, %d presses dropped during a flight", moves_, pairs_,
              droppedPresses_);
        if (tamore_.state() == QProcess::Running) {
            tamore_.kill();
            tamore_.waitForFinished(5000);
        }
    }

    // Before a game is chosen the panel's first button has the focus, and a screen reader must
    // find it there: the choice is the first thing a player hears.
    void theChoiceIsReadable() {
        const auto button = bus_.Find(application_, [&](const Accessible& object) {
            return bus_.Name(object) == words->game && bus_.RoleName(object) == "push button";
        });
        QVERIFY2(button, qPrintable("no button " + words->game + " on the panel in\n" +
                                    Outline(application_)));
        QVERIFY2(WaitFor<bool>(kStepTimeoutMs,
                               [&]() -> std::optional<bool> {
                                   if (AccessibilityBus::Has(bus_.States(*button), State::Focused))
                                       return true;
                                   return std::nullopt;
                               }),
                 qPrintable("the button " + words->game + " does not have the focus at the start"));
    }

    // Everything the window names before a game is chosen: the panel, the menu bar, the table.
    void theWindowReadsInEnglish() {
        if (!words->english)
            QSKIP("the game is read in Japanese");
        QStringList problems;
        for (const QString& name : bus_.NamesWithin(application_))
            if (const QString problem = NotInEnglish(QStringLiteral("the name"), name);
                !problem.isEmpty())
                problems << problem;
        QVERIFY2(problems.isEmpty(),
                 qPrintable(problems.join('\n') + "\nin\n" + Outline(application_)));
    }

    // Space on the focused button deals four rows of four, and the keys go to the table after.
    void chooseTamoreWithTheKeyboard() {
        Keys({"space"});
        const QString dealt = DescriptionOf(16, kDeckSize - 16);
        QVERIFY2(WaitFor<bool>(kStepTimeoutMs,
                               [&]() -> std::optional<bool> {
                                   if (bus_.Description(list_) == dealt)
                                       return true;
                                   return std::nullopt;
                               }),
                 qPrintable(QStringLiteral("the table reads 「%1」, not 「%2」")
                                .arg(bus_.Description(list_), dealt)));
        // The opening deal is told once its last row is down, on the card that has the focus.
        const QString problem = Settle(QStringLiteral("the opening deal with the focus on a card"),
                                       [&](const Table&) { return Focused() >= 0; });
        QVERIFY2(problem.isEmpty(),
                 qPrintable("after the opening deal no card has the focus: " + problem));
        Log(QStringLiteral("opening deal: %1").arg(table_.Names().join(' ')));
    }

    // Pairs while there are any, rows while the stock lasts, until the game says it is over.
    void playToTheEnd() {
        if (broken_)
            QSKIP("an earlier step failed");
        while (moves_ < kMaxMoves) {
            if ((endBox_ = OpenBox()))
                return;
            ++moves_;
            if (const auto pair = table_.FindPair()) {
                TakePair(pair->first, pair->second);
            } else if (table_.inStock > 0) {
                Deal();
            } else {
                Log(QStringLiteral("no pair and no stock: waiting for the game's word"));
                endBox_ = WaitFor<Accessible>(kStepTimeoutMs, [&] { return OpenBox(); });
                QVERIFY2(endBox_, qPrintable("no pair and an empty stock, but no message in\n" +
                                             Outline(application_)));
                return;
            }
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(table_.Total(), kDeckSize - 2 * pairs_);
            if (withStatusBar) {
                HearTheStatusBar();
                if (QTest::currentTestFailed())
                    return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no end after %1 moves").arg(kMaxMoves)));
    }

    // The message matches the table: success with no card left, or no pair with the stock
    // empty and no two touching cards of equal rank. Answering it closes it.
    void endsConsistently() {
        if (broken_)
            QSKIP("an earlier step failed");
        QVERIFY(endBox_);
        const QStringList texts = bus_.NamesWithin(*endBox_);
        const QString all = texts.join(QStringLiteral(" | "));
        Log(QStringLiteral("the game says: %1").arg(all));
        for (const QString& text : texts) {
            const QString problem = NotInEnglish(QStringLiteral("the message's text"), text);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        Table end;
        const QString problem = Read(end);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QString answer;
        if (all.contains(words->success)) {
            QVERIFY2(end.cards.isEmpty() && end.inStock == 0,
                     qPrintable("success with " + end.Counts()));
            answer = words->no;
        } else {
            QVERIFY2(std::any_of(words->noPair.begin(), words->noPair.end(),
                                 [&](const QString& text) { return all.contains(text); }),
                     qPrintable("the box at the end says neither success nor no pair: " + all));
            QCOMPARE(end.inStock, 0);
            if (const auto pair = end.FindPair())
                QFAIL(qPrintable(QStringLiteral("no pair said, but %1 and %2 touch")
                                     .arg(end.Describe(pair->first), end.Describe(pair->second))));
            QVERIFY2(!end.cards.isEmpty(), "no pair said with an empty table");
        }
        Log(QStringLiteral("ends with %1").arg(end.Counts()));

        const auto button = bus_.Find(*endBox_, [&](const Accessible& object) {
            return bus_.RoleName(object) == "push button" &&
                   (answer.isEmpty() || bus_.Name(object).startsWith(answer));
        });
        QVERIFY2(button, qPrintable("no button to answer the box with: " + all));
        bus_.Press(*button);
        QVERIFY2(WaitFor<bool>(kStepTimeoutMs,
                               [&]() -> std::optional<bool> {
                                   if (!OpenBox())
                                       return true;
                                   return std::nullopt;
                               }),
                 "the box stayed open after its button was pressed");
        QVERIFY2(ProgramGone().isEmpty(), qPrintable(ProgramGone()));
    }

    // With the status bar, the game is lost by one move, which alone is told.
    void theLosingMoveIsToldOnce() {
        if (!withStatusBar)
            QSKIP("the status bar is off");
        if (broken_)
            QSKIP("an earlier step failed");
        QVERIFY2(lostAt_ > 0, "the status bar never turned from winnable to lost");
        QCOMPARE(verdict_, words->verdicts[3]);
        QCOMPARE(toldLosing_, QList<int>{lostAt_});
    }

    // Over the whole game, each card and the stock described by its place or count whenever it
    // does not have the focus.
    void placesReadAsPlaces() {
        if (broken_)
            QSKIP("an earlier step failed");
        QVERIFY2(strayDescriptions_.isEmpty(), qPrintable(strayDescriptions_.join('\n')));
    }
};

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TAMORE ENGLISH_QM [QtTest options]\n", argv[0]);
        return 2;
    }
    // The catalogue is this test's own argument; the rest is the program's path and QtTest's.
    englishCatalogue = QString::fromLocal8Bit(argv[2]);
    std::copy(argv + 3, argv + argc + 1, argv + 2);
    return test_support::RunWithProgramPath<WholeGame>(argc - 1, argv, tamorePath);
}

#include "whole_game_test.moc"
