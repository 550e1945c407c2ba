// The game with the desktop's screen reader: Orca runs on the accessibility bus with its debug
// log, and the game is played with keys alone (xdotool). What Orca said is read from its log:
// each card's name as the cursor reaches it, matched against the cards the screen shows; the
// pair taken, the row dealt, the hint asked through F10, and the close question.
//
// Usage: orca_test TAMORE CARDS_PNG OUT_DIR  (under an X server, inside dbus-run-session)

#include "Programs.h"
#include "SheetMatcher.h"
#include "TableGeometry.h"
#include "ui/SpokenText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace e2e;

namespace {

QString tamorePath;
QString sheetPath;
QString outDir;

QString Run(const QString& program, const QStringList& arguments) {
    return test_support::RunProgram(program, arguments);
}

void Key(const QString& key) {
    Run("xdotool", {"key", "--clearmodifiers", key});
    QTest::qWait(400);
}

// The name the game gives a card of the sheet (suit row, rank column).
QString NameOf(int sheetCard) {
    return QString::fromStdString(
        ui::spoken::CardName(game::CardCode(sheetCard / kRanks, sheetCard % kRanks)));
}

} // namespace

class WithOrca : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QProcess orca_;
    QProcess tamore_;
    Sheet sheet_;
    QString logPath_;
    qsizetype heard_ = 0; // how much of the log the checks have read

    // Orca writes its log through a buffer; Shift types nothing and makes it write out.
    QString Log() {
        Run("xdotool", {"key", "shift"});
        QTest::qWait(300);
        QFile file(logPath_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // What Orca spoke since the last check, one utterance a line.
    QStringList Spoken() {
        const QString log = Log();
        static const QRegularExpression line(QStringLiteral("SPEECH OUTPUT: '([^']*)'"));
        QStringList spoken;
        for (auto match = line.globalMatch(log, heard_); match.hasNext();)
            spoken << match.next().captured(1);
        heard_ = log.size();
        return spoken;
    }

    // Waits until Orca has spoken a line holding `text` (or `otherText`); all it spoke
    // meanwhile is returned.
    QStringList Hear(const QString& text, int timeoutMs = 10000, const QString& otherText = {}) {
        QStringList all;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            all << Spoken();
            for (const QString& line : all)
                if (line.contains(text) || (!otherText.isEmpty() && line.contains(otherText)))
                    return all;
            QTest::qWait(300);
        }
        qWarning() << "never heard" << text << "; heard" << all;
        return {};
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

private slots:
    void initTestCase() {
        QVERIFY(sheet_.Load(sheetPath));
        QVERIFY(home_.isValid());
        logPath_ = home_.filePath("orca-debug.log");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        environment.insert("XDG_RUNTIME_DIR", home_.path());
        environment.insert("GSETTINGS_BACKEND", "memory");
        orca_.setProcessEnvironment(environment);
        orca_.setProcessChannelMode(QProcess::MergedChannels);
        orca_.start("orca", {"--debug-file", logPath_});
        QVERIFY2(orca_.waitForStarted(10000), "orca does not start");
        // Until a program of the desktop has the keys, nothing makes Orca write its log out;
        // its first lines tell that it has started.
        QElapsedTimer clock;
        clock.start();
        while (QFileInfo(logPath_).size() == 0 && clock.elapsed() < 30000)
            QTest::qWait(300);
        QVERIFY2(QFileInfo(logPath_).size() > 0, "orca wrote no log");
        QTest::qWait(3000);

        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        tamore_.setProcessEnvironment(environment);
        tamore_.setProcessChannelMode(QProcess::MergedChannels);
        tamore_.start(tamorePath, {});
        QVERIFY(tamore_.waitForStarted(10000));
        QString window;
        for (int tries = 0; window.isEmpty() && tries < 50; ++tries, QTest::qWait(200))
            window = Run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                                     QString::number(tamore_.processId())})
                         .section('\n', -1);
        QVERIFY2(!window.isEmpty(), "the game's window never showed");
        Run("xdotool", {"windowfocus", "--sync", window});
        QVERIFY(!Hear("タモレ push button").isEmpty());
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
        QVERIFY(!Hear("モンテカルロ push button").isEmpty());
        Key("Tab");
        QVERIFY(!Hear("タモレ push button").isEmpty());
        Key("space");
        QVERIFY(!Hear("4 行配りました。場に 16 枚、山札 36 枚").isEmpty());
        QTest::qWait(800);

        // Walking the first row, Orca names each card the screen shows there.
        QImage view = View();
        QVERIFY2(!view.isNull(), "the table is not on the screen");
        view.save(QDir(outDir).filePath("table.png"));
        std::vector<int> cards = CardsOnScreen(view, 16);
        for (int k = 0; k < 16; ++k)
            QVERIFY2(cards[k] >= 0, qPrintable(QString("no card seen at %1").arg(k)));
        for (int k = 1; k < 4; ++k) {
            Key("Right");
            QStringList heard = Hear(NameOf(cards[k]));
            QVERIFY2(!heard.isEmpty(),
                     qPrintable("the cursor's card was not named: " + NameOf(cards[k])));
            // The place is an utterance of its own after the name, perhaps in a later write.
            const QString place = QString("1 行目の %1 枚目").arg(k + 1);
            if (!heard.join(' ').contains(place))
                heard << Hear(place);
            QVERIFY2(heard.join(' ').contains(place), qPrintable("not heard: " + place));
        }
        Key("Home");
        QVERIFY(!Hear(NameOf(cards[0])).isEmpty());

        // A pair taken, dealing until the table shows one.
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
                    QVERIFY(!Hear(NameOf(cards[k])).isEmpty());
                    Key("space");
                }
                QVERIFY(!Hear("ペアを取りました").isEmpty());
                break;
            }
            Key("End");
            Key("End");
            QVERIFY(!Hear("山札").isEmpty());
            Key("space");
            QVERIFY(!Hear("1 行配りました").isEmpty());
            QTest::qWait(1200);
            cards = CardsOnScreen(View(), count + kColumns);
        }
        QTest::qWait(4000);

        // A row dealt from the stock.
        Key("End");
        Key("End");
        Key("space");
        QVERIFY(!Hear("1 行配りました").isEmpty());
        QTest::qWait(1200);

        // The hint through F10 and the menu bar: to the right of ゲーム, past カードを配る.
        Key("F10");
        QVERIFY(!Hear("ゲーム").isEmpty());
        Key("Right");
        Key("Right");
        QVERIFY(!Hear("ヒントを出す").isEmpty());
        Key("Return");
        // The table may hold no pair: then the message box says so, and OK closes it.
        const QStringList heard = Hear("ヒント：", 10000, "取れるカードがありません");
        QVERIFY2(!heard.isEmpty(), "neither a hint nor the message that none can be taken");
        if (!heard.join(' ').contains("ヒント："))
            Key("Return");
        QTest::qWait(800);

        // The close question, through the menu: ゲーム, up to 終了.
        Key("F10");
        QVERIFY(!Hear("ゲーム").isEmpty());
        Key("Up");
        QVERIFY(!Hear("終了").isEmpty());
        Key("Return");
        QVERIFY2(!Hear("終了しますか？").isEmpty(), "the close question was not read");
    }
};

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        qCritical("usage: orca_test TAMORE CARDS_PNG OUT_DIR");
        return 2;
    }
    tamorePath = arguments[1];
    sheetPath = arguments[2];
    outDir = arguments[3];
    QStringList testArguments{arguments[0]};
    testArguments << arguments.mid(4);
    WithOrca test;
    return QTest::qExec(&test, testArguments);
}

#include "orca_test.moc"
