// The program under the desktop's languages: under Japanese, C, POSIX, no language at all and
// LANGUAGE=ja:en it draws the very same screens, pixel for pixel, the Japanese it is written
// in; under English and German it speaks English. Each language runs in a process of its own,
// since Qt reads the desktop's language once, and grabs the panel, the table after the opening
// deal and the close question.
//
// Usage: locale_screens_test            (the cases, each starting this program again)
//        locale_screens_test --grab DIR (one run in the environment's language)
#include "shell/app/Application.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

constexpr game::DealNumber kDeal = 46;
const QStringList kScreens = {"panel", "table", "close-question"};

// The child's side: the three screens as PNG files in `directory`, and the title in title.txt.
int Grab(const QString& directory) {
    QTemporaryDir state;
    shell::MainWindow window(shell::StartOptions{kDeal, game::GameKind::None}, state.path());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    window.grab().save(directory + "/panel.png");
    window.Panel()->Button1->click();
    if (!QTest::qWaitFor([&] { return !window.Form().Animating(); }, 20000))
        return 3;
    window.grab().save(directory + "/table.png");
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        box->grab().save(directory + "/close-question.png");
        box->button(QMessageBox::No)->click();
    });
    window.MenuAction("Exit1")->trigger();
    QFile title(directory + "/title.txt");
    if (!title.open(QIODevice::WriteOnly))
        return 4;
    title.write(window.windowTitle().toUtf8());
    return 0;
}

struct Run {
    QString directory;
    QString title;
};

// Runs this program again with only the given language variables set.
Run GrabUnder(const QTemporaryDir& root, const QString& name,
              const QList<QPair<QString, QString>>& language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(variable);
    for (const auto& [variable, value] : language)
        environment.insert(variable, value);
    const QString directory = root.filePath(name);
    QDir().mkpath(directory);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--grab", directory});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    QFile title(directory + "/title.txt");
    if (!title.open(QIODevice::ReadOnly))
        return {};
    return {directory, QString::fromUtf8(title.readAll())};
}

QImage Screen(const Run& run, const QString& screen) {
    return QImage(run.directory + "/" + screen + ".png").convertToFormat(QImage::Format_RGB32);
}

} // namespace

class LocaleScreensTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;

private slots:
    void japaneseAndNoLanguageDrawTheSameScreens() {
        const Run japanese = GrabUnder(root, "ja", {{"LANG", "ja_JP.UTF-8"}});
        QCOMPARE(japanese.title, QString::fromUtf8("タモレ Ver.1.2"));
        const QList<QPair<QString, QList<QPair<QString, QString>>>> others = {
            {"c", {{"LANG", "C.UTF-8"}}},
            {"posix", {{"LC_ALL", "POSIX"}}},
            {"unset", {}},
            {"ja-before-en", {{"LANGUAGE", "ja:en"}, {"LANG", "en_US.UTF-8"}}},
            {"garbage", {{"LANGUAGE", "../../x:"}, {"LANG", "C"}}},
        };
        for (const auto& [name, language] : others) {
            const Run run = GrabUnder(root, name, language);
            QVERIFY2(!run.directory.isEmpty(), qPrintable(name));
            QCOMPARE(run.title, japanese.title);
            for (const QString& screen : kScreens) {
                const QImage expected = Screen(japanese, screen);
                QVERIFY2(!expected.isNull(), qPrintable(screen));
                QVERIFY2(Screen(run, screen) == expected, qPrintable(name + ": " + screen));
            }
        }
    }

    void otherLanguagesReadEnglish() {
        const Run japanese = GrabUnder(root, "ja-again", {{"LANG", "ja_JP.UTF-8"}});
        for (const auto& [name, variable, value] :
             {std::tuple{"en", "LANG", "en_US.UTF-8"}, std::tuple{"de", "LANG", "de_DE.UTF-8"},
              std::tuple{"zz", "LANG", "zz"}, std::tuple{"en-before-ja", "LANGUAGE", "en:ja"}}) {
            const Run run = GrabUnder(root, name, {{variable, value}});
            QCOMPARE(run.title, QStringLiteral("Tamore"));
            // The panel and the question show other words; the cards stay as they were.
            QVERIFY(Screen(run, "panel") != Screen(japanese, "panel"));
            QVERIFY(Screen(run, "close-question") != Screen(japanese, "close-question"));
        }
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--grab") {
        shell::SetUpApplication(application);
        return Grab(QString::fromLocal8Bit(argv[2]));
    }
    LocaleScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LocaleScreensTest.moc"
