// The status bar: absent at first, shown and remembered from its menu item, below a table of
// the same size, with the counts and the solver's word on the position; a broken settings file
// gives the default; the move that loses a winnable game is said once.
#include "shell/window/StatusLine.h"

#include "game/Partners.h"
#include "shell/app/Application.h"
#include "shell/window/MainWindow.h"
#include "solver/Solver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tamore/tamore.conf");
}

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// A Tamore position after its opening deal that can be won, and a pair on it after which it no
// longer can: found among the first deals.
struct LosingMove {
    game::GameState before;
    game::GameState after;
};

std::optional<LosingMove> FindLosingMove() {
    for (game::DealNumber deal = 1; deal < 300; ++deal) {
        game::GameState before;
        before.NewGame(deal);
        before.game = game::GameKind::Tamore;
        before.dan = 4;
        if (solver::Solve(before).verdict != solver::Verdict::Winnable)
            continue;
        for (const std::pair<int, int>& pair : game::TakeablePairs(before)) {
            game::GameState after = game::AfterTaking(before, pair);
            if (solver::Solve(after).verdict == solver::Verdict::NotWinnable)
                return LosingMove{before, after};
        }
    }
    return std::nullopt;
}

// A status line on a bare window, and what it said to the screen reader.
struct Listened {
    QMainWindow window;
    QStringList said;
    shell::StatusLine status{
        window, [this](const std::string& words) { said << QString::fromStdString(words); }};
};

} // namespace

class StatusLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir stateDirectory;

    std::unique_ptr<shell::MainWindow> Open() {
        auto window =
            std::make_unique<shell::MainWindow>(shell::StartOptions{}, stateDirectory.path());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

private slots:
    void init() { QFile::remove(SettingsPath()); }

    void hiddenAtFirstAndNothingMade() {
        auto window = Open();
        QVERIFY(window);
        QVERIFY(!window->findChild<QStatusBar*>());
        QVERIFY(!window->MenuAction("StatusBar")->isChecked());
        QCOMPARE(window->View()->size(), QSize(600, 500));
    }

    void shownBelowTheSameTableAndRemembered() {
        int heightWithout = 0;
        {
            auto window = Open();
            QVERIFY(window);
            heightWithout = window->height();
            window->MenuAction("StatusBar")->trigger();
            QVERIFY(window->MenuAction("StatusBar")->isChecked());
            QStatusBar* bar = window->findChild<QStatusBar*>();
            QVERIFY(bar && bar->isVisible());
            QTRY_COMPARE(window->height(), heightWithout + bar->height());
            QCOMPARE(window->View()->size(), QSize(600, 500));
            // On the panel it has nothing to say.
            QCOMPARE(window->Status().Text(), QString());
            window->Panel()->Button1->click();
            QTRY_VERIFY(window->Status().Text().startsWith(Text("タモレ、ゲーム番号 ")));
            const solver::Verdict verdict = solver::Solve(window->Form().state).verdict;
            const char* word = verdict == solver::Verdict::Winnable      ? "まだ勝てます"
                               : verdict == solver::Verdict::NotWinnable ? "もう勝てません"
                                                                         : "わかりません";
            QTRY_VERIFY2(window->Status().Text().endsWith(Text(word)),
                         qPrintable(window->Status().Text()));
        }
        // The next window opens with it, and hides it again from the same item.
        auto window = Open();
        QVERIFY(window);
        QVERIFY(window->MenuAction("StatusBar")->isChecked());
        QStatusBar* bar = window->findChild<QStatusBar*>();
        QVERIFY(bar && bar->isVisible());
        window->MenuAction("StatusBar")->trigger();
        QVERIFY(!bar->isVisible());
        QTRY_COMPARE(window->height(), heightWithout);
        auto third = Open();
        QVERIFY(third);
        QVERIFY(!third->findChild<QStatusBar*>());
    }

    void aBrokenSettingsFileGivesTheDefault() {
        const char* broken[] = {"[view]\nstatusBar=maybe\n", "[view]\nstatusBar=1\x01\xff\n",
                                "\xff\xfe garbage [[[ =\n", "[view]\nstatusBar=@Invalid()\n"};
        for (const char* contents : broken) {
            QVERIFY(QDir().mkpath(QFileInfo(SettingsPath()).path()));
            QFile file(SettingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(contents);
            file.close();
            auto window = Open();
            QVERIFY(window);
            QVERIFY2(!window->MenuAction("StatusBar")->isChecked(), contents);
            QVERIFY(!window->findChild<QStatusBar*>());
        }
    }

    void theLosingMoveIsSaidOnce() {
        const std::optional<LosingMove> move = FindLosingMove();
        QVERIFY(move);
        Listened line;
        shell::StatusLine& status = line.status;
        const QStringList& said = line.said;
        status.SetShown(true, move->before, false);
        QTRY_VERIFY(status.Text().endsWith(Text("まだ勝てます")));
        status.Follow(move->after, false);
        QTRY_VERIFY(status.Text().endsWith(Text("もう勝てません")));
        QCOMPARE(said, QStringList{Text("この手で、もう勝てなくなりました")});
        // The same lost position again, or a new deal that cannot be won, says nothing more.
        status.Follow(move->after, false);
        QTRY_VERIFY(status.Text().endsWith(Text("もう勝てません")));
        QCOMPARE(said.size(), 1);
        // Taken back and lost again: said again, so the player hears every such move.
        status.Follow(move->before, false);
        QTRY_VERIFY(status.Text().endsWith(Text("まだ勝てます")));
        status.Follow(move->after, false);
        QTRY_COMPARE(said.size(), 2);
    }

    void aMoveWhileTheSolverWorksDropsTheOldAnswer() {
        const std::optional<LosingMove> move = FindLosingMove();
        QVERIFY(move);
        Listened line;
        shell::StatusLine& status = line.status;
        const QStringList& said = line.said;
        status.SetShown(true, move->after, false);
        // Asked again at once: only the last position's word ever shows.
        status.Follow(move->before, false);
        QVERIFY(status.Text().endsWith(Text("調べています")));
        QTRY_VERIFY(status.Text().endsWith(Text("まだ勝てます")));
        QTest::qWait(300);
        QVERIFY(status.Text().endsWith(Text("まだ勝てます")));
        QVERIFY(said.isEmpty());
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    shell::SetUpApplication(application);
    StatusLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StatusLineTest.moc"
