// Whole games played with the new keys alone, as a player without sight plays them, and the keys
// each pair costs. The player decides from what a screen reader would say: the name of the card
// the focus lands on, the table's summary of its counts, and the game's message boxes; never
// from the list of cards. Two players over several deals:
//   hint:     H, Space, P, Space while the hint finds a pair; D when it finds none;
//   takeable: T, Space, P, Space while T finds a card; D when it finds none;
// both to the success message or the message that no pair is left. The keys that lead to a deal
// (the H or T that finds nothing, Return on the hint's message, D) are counted apart: a mouse
// player clicks the stock as often.
//
// Nothing is timed: a press waits until the table's list is no longer busy (no flight, no
// closing-up, no hint on show), and every key waits for what it brings.
//
// Usage: keys_per_pair_test TAMORE [QtTest options]  (under an X server, inside
// dbus-run-session)

#include "Accessibility.h"
#include "Programs.h"
#include "game/DealNumber.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>

using accessibility::AccessibilityBus;
using accessibility::Accessible;
using accessibility::State;

namespace {

QString tamorePath;

constexpr int kStepTimeoutMs = 60000;
// More keys than any game takes.
constexpr int kMaxKeys = 400;
const QString kSuccess = QStringLiteral("成功しました");
// The hint's own message, and the one the game gives when it is stuck.
const QString kHintFoundNone = QStringLiteral("取れるカードがありません");
const QString kStuck = QStringLiteral("とれるカードがありません");

struct Tally {
    int pairs = 0;
    int pairKeys = 0;
    int dealKeys = 0;
    bool won = false;
};

} // namespace

class KeysPerPair : public QObject {
    Q_OBJECT

    AccessibilityBus bus_;
    QProcess tamore_;
    Accessible application_;
    Accessible list_;
    QString window_;
    Tally total_[2];

    QString Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
        return test_support::RunProgram(program, arguments, ok);
    }
    void Key(const QString& key) { Run("xdotool", {"key", "--clearmodifiers", key}); }

    template <class T> std::optional<T> WaitFor(const std::function<std::optional<T>()>& done) {
        QElapsedTimer clock;
        clock.start();
        do {
            if (!test_support::GoneMessage(tamore_).isEmpty())
                return std::nullopt;
            if (std::optional<T> value = done())
                return value;
            QTest::qWait(50);
        } while (clock.elapsed() < kStepTimeoutMs);
        return std::nullopt;
    }
    bool WaitUntil(const std::function<bool()>& done) {
        return WaitFor<bool>([&]() -> std::optional<bool> {
                   return done() ? std::optional(true) : std::nullopt;
               })
            .has_value();
    }

    // The table's counts, from its description: 「…場に 16 枚、山札 36 枚」.
    std::pair<int, int> Counts() const {
        static const QRegularExpression counts(QStringLiteral("(\\d+) 枚、山札 (\\d+) 枚$"));
        const QRegularExpressionMatch match = counts.match(bus_.Description(list_));
        if (!match.hasMatch())
            return {-1, -1};
        return {match.captured(1).toInt(), match.captured(2).toInt()};
    }

    // The item that has the focus, with its name; nothing while none has it.
    struct Focus {
        Accessible item;
        int index = -1;
        QString name;
    };
    std::optional<Focus> Focused() const {
        const QList<Accessible> children = bus_.Children(list_);
        for (int index = 0; index < children.size(); ++index)
            if (AccessibilityBus::Has(bus_.States(children[index]), State::Focused))
                return Focus{children[index], index, bus_.Name(children[index])};
        return std::nullopt;
    }
    // A press waits for this: no card in flight, none closing up, no hint on show.
    bool Still() {
        return WaitUntil([&] { return !AccessibilityBus::Has(bus_.States(list_), State::Busy); });
    }

    std::optional<Accessible> OpenBox() const { return bus_.OpenBox(application_); }
    QString TextOf(const Accessible& box) const { return bus_.NamesWithin(box).join(' '); }

    // Presses the box's button (No on a question) and waits for it to close.
    bool Answer(const Accessible& box) {
        const auto button = bus_.Find(box, [&](const Accessible& object) {
            return bus_.RoleName(object) == "push button" &&
                   !bus_.Name(object).startsWith(QStringLiteral("はい"));
        });
        if (!button)
            return false;
        bus_.Press(*button);
        return WaitUntil([&] { return !OpenBox(); });
    }

    // A key that moves the focus, or says something on the card where it stays: waits for the
    // focus to land on a fresh item, and gives it.
    std::optional<Focus> MoveKey(const QString& key) {
        const std::optional<Focus> before = Focused();
        Key(key);
        return WaitFor<Focus>([&]() -> std::optional<Focus> {
            if (OpenBox())
                return Focus{};
            const std::optional<Focus> now = Focused();
            if (!now || (before && now->item == before->item && now->name == before->name))
                return std::nullopt;
            return now;
        });
    }

    QString Start(game::DealNumber deal) {
        if (tamore_.state() == QProcess::Running) {
            tamore_.kill();
            tamore_.waitForFinished(5000);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        if (QString problem =
                test_support::StartGame(tamore_, tamorePath, environment,
                                        {"--deal", QString::number(deal), "--game", "tamore"});
            !problem.isEmpty())
            return problem;
        const auto window = WaitFor<QString>([&]() -> std::optional<QString> {
            const QString id = Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                               QString::number(tamore_.processId())})
                                   .section('\n', -1);
            return id.isEmpty() ? std::nullopt : std::optional(id);
        });
        if (!window)
            return "the game's window never showed" + test_support::GoneMessage(tamore_);
        window_ = *window;
        Run("xdotool", {"windowfocus", "--sync", window_});
        const auto application =
            WaitFor<Accessible>([&] { return bus_.Application(QStringLiteral("タモレ")); });
        if (!application)
            return QStringLiteral("the game never showed on the accessibility bus");
        application_ = *application;
        const auto list = WaitFor<Accessible>([&] {
            return bus_.Find(application_, [&](const Accessible& object) {
                return bus_.Name(object) == QStringLiteral("場") && bus_.RoleName(object) == "list";
            });
        });
        if (!list)
            return QStringLiteral("no list 「場」 in the game's tree");
        list_ = *list;
        // The opening deal's four rows down, on a card with the focus.
        if (!WaitUntil([&] { return Counts().first == 16 && Focused(); }) || !Still())
            return QStringLiteral("the opening deal never settled: 「%1」")
                .arg(bus_.Description(list_));
        return {};
    }

    // One whole game; the player finds a card with `find` (H or T) and the words the focus
    // lands with when it finds none.
    void Play(game::DealNumber deal, const QString& find, const QString& foundNone, Tally& tally) {
        const QString problem = Start(deal);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        int keys = 0; // every key, as a bound on the game's length
        while (keys < kMaxKeys) {
            QVERIFY(Still());
            if (const auto box = OpenBox()) {
                const QString text = TextOf(*box);
                QVERIFY2(text.contains(kSuccess) || text.contains(kStuck),
                         qPrintable("the game ends with 「" + text + "」"));
                tally.won = text.contains(kSuccess);
                QCOMPARE(Counts().first == 0, tally.won);
                QVERIFY(Answer(*box));
                break;
            }
            const auto [onTable, inStock] = Counts();
            ++keys;
            const std::optional<Focus> found = MoveKey(find);
            QVERIFY2(found, qPrintable(find + " brought nothing"));
            const std::optional<Accessible> box = OpenBox();
            if (box || (!foundNone.isEmpty() && found->name.startsWith(foundNone))) {
                // The key that found nothing is part of what dealing costs.
                ++tally.dealKeys;
                if (box) {
                    // The hint's own message that no pair is left; the game's, when it is stuck
                    // for good, is met at the top of the loop. Return closes it; the keys go
                    // back to the window, as a window manager gives them back (Xvfb has none).
                    if (!TextOf(*box).contains(kHintFoundNone))
                        continue;
                    Key("Return");
                    QVERIFY2(WaitUntil([&] { return !OpenBox(); }),
                             "the hint's message never closed on Return");
                    Run("xdotool", {"windowfocus", "--sync", window_});
                    ++tally.dealKeys;
                }
                if (inStock == 0) {
                    QVERIFY2(WaitUntil([&] { return OpenBox().has_value(); }),
                             "no pair and an empty stock, but no message");
                    continue;
                }
                ++tally.dealKeys;
                Key("d");
                QVERIFY2(WaitUntil([&] { return Counts().second < inStock; }), "D dealt nothing");
                continue;
            }
            // The found card, then its partner: Space, P, Space.
            QVERIFY(Still());
            Key("space");
            QVERIFY2(WaitUntil([&] {
                         const auto focus = Focused();
                         return focus && focus->index == found->index &&
                                AccessibilityBus::Has(bus_.States(focus->item), State::Selected);
                     }),
                     qPrintable("Space did not mark 「" + found->name + "」"));
            const std::optional<Focus> partner = MoveKey("p");
            QVERIFY2(partner && partner->index != found->index,
                     qPrintable("P found no partner for 「" + found->name + "」"));
            Key("space");
            QVERIFY2(WaitUntil(
                         [&] { return Counts().first + Counts().second == onTable + inStock - 2; }),
                     qPrintable("no pair taken with 「" + partner->name + "」"));
            keys += 3;
            tally.pairKeys += 4;
            ++tally.pairs;
        }
        QVERIFY2(keys < kMaxKeys, "the game never ended");
    }

    void Report(const char* player, game::DealNumber deal, const Tally& tally) {
        qInfo("%-8s deal %-6llu %-4s %2d pairs, %3d keys for them (%.2f a pair), %2d keys to deal",
              player, static_cast<unsigned long long>(deal), tally.won ? "won" : "lost",
              tally.pairs, tally.pairKeys,
              tally.pairs ? static_cast<double>(tally.pairKeys) / tally.pairs : 0.0,
              tally.dealKeys);
    }

private slots:
    void initTestCase() { QVERIFY2(bus_.Connect(), "no accessibility bus on the session bus"); }

    void cleanupTestCase() {
        const char* players[] = {"hint", "takeable"};
        for (int player = 0; player < 2; ++player) {
            const Tally& t = total_[player];
            qInfo("%-8s all deals: %d pairs, %d keys for them (%.2f a pair), %d keys to deal",
                  players[player], t.pairs, t.pairKeys,
                  t.pairs ? static_cast<double>(t.pairKeys) / t.pairs : 0.0, t.dealKeys);
        }
        if (tamore_.state() == QProcess::Running) {
            tamore_.kill();
            tamore_.waitForFinished(5000);
        }
    }

    void playsWholeGames_data() {
        QTest::addColumn<int>("player");
        QTest::addColumn<qulonglong>("deal");
        for (const qulonglong deal : {1123ULL, 1ULL, 8ULL}) {
            QTest::addRow("hint, deal %llu", deal) << 0 << deal;
            QTest::addRow("takeable, deal %llu", deal) << 1 << deal;
        }
    }

    void playsWholeGames() {
        QFETCH(int, player);
        QFETCH(qulonglong, deal);
        Tally tally;
        if (player == 0)
            Play(deal, "h", QString(), tally);
        else
            Play(deal, "t", QStringLiteral("取れるカードなし"), tally);
        Report(player == 0 ? "hint" : "takeable", deal, tally);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(tally.pairs > 0);
        // Each pair takes its four keys: a found card, Space, P, Space.
        QCOMPARE(tally.pairKeys, 4 * tally.pairs);
        Tally& total = total_[player];
        total.pairs += tally.pairs;
        total.pairKeys += tally.pairKeys;
        total.dealKeys += tally.dealKeys;
    }
};

int main(int argc, char* argv[]) {
    return test_support::RunWithProgramPath<KeysPerPair>(argc, argv, tamorePath);
}

#include "keys_per_pair_test.moc"
