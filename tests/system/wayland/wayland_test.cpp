// The program on a headless Wayland compositor (weston with its headless back end, software
// rendering and its screenshot protocol): it starts natively, with no X server to fall back
// on, shows the 600x500 green table with the full stock and the choice panel, and closes only
// through the close question. The compositor has no input devices, so the menu item and the
// question's button are pressed through the accessibility bus.
//
// Usage: wayland_test TAMORE CARDS_PNG SCREENSHOT_DIR [QtTest options]
// Run it inside its own session bus (dbus-run-session), which the accessibility bus hangs off.

#include "Accessibility.h"
#include "Arguments.h"
#include "Descriptions.h"
#include "Programs.h"
#include "SheetMatcher.h"
#include "TableGeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace e2e;
using accessibility::Accessible;

namespace {

QString tamorePath;
QString sheetPath;
QString shotDir;

constexpr int kTimeoutMs = 20000;
const QString kSocket = QStringLiteral("tamore-test");

} // namespace

class OnWayland : public QObject {
    Q_OBJECT

    Sheet sheet_;
    QTemporaryDir runtimeDir_;
    QProcess weston_;
    QProcess tamore_;
    accessibility::AccessibilityBus accessibility_;
    int shotNumber_ = 0;

    QProcessEnvironment WaylandEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeDir_.path());
        environment.insert("WAYLAND_DISPLAY", kSocket);
        // No X server to fall back on: the window is a Wayland surface or nothing.
        environment.remove("DISPLAY");
        return environment;
    }

    QString ProgramGone() { return test_support::GoneMessage(tamore_); }

    // The whole output through the compositor's screenshot protocol, saved under `name`.
    QImage Screenshot(const QString& name) {
        QDir dir(shotDir);
        for (const QString& old : dir.entryList({"wayland-screenshot-*.png"}, QDir::Files))
            dir.remove(old);
        QProcess shooter;
        shooter.setProcessEnvironment(WaylandEnvironment());
        shooter.setWorkingDirectory(shotDir);
        shooter.start("weston-screenshooter", {});
        if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
            return {};
        const QStringList shots = dir.entryList({"wayland-screenshot-*.png"}, QDir::Files);
        if (shots.isEmpty())
            return {};
        const QString named =
            QStringLiteral("%1-%2.png").arg(++shotNumber_, 2, 10, QLatin1Char('0')).arg(name);
        dir.remove(named);
        dir.rename(shots.first(), named);
        return QImage(dir.filePath(named)).convertToFormat(QImage::Format_RGB32);
    }

    // Polls until `found` gives a value or the time is up.
    template <class T> std::optional<T> WaitFor(const std::function<std::optional<T>()>& found) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kTimeoutMs) {
            if (const std::optional<T> value = found())
                return value;
            QTest::qWait(200);
        }
        return std::nullopt;
    }

private slots:
    void initTestCase() {
        QVERIFY2(sheet_.Load(sheetPath), qPrintable("cannot read the card sheet " + sheetPath));
        QVERIFY(runtimeDir_.isValid());
        QFile::setPermissions(runtimeDir_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QDir(shotDir).mkpath("."));
        for (const QString& old : QDir(shotDir).entryList({"*.png"}, QDir::Files))
            QDir(shotDir).remove(old);

        weston_.setProcessEnvironment(WaylandEnvironment());
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.start("weston", {"--backend=headless-backend.so", "--use-pixman", "--debug",
                                 "--socket=" + kSocket,
                                 // Room for the table at 150 %: the output's logical size, in
                                 // device pixels times its scale.
                                 "--width=1920", "--height=1200",
                                 "--scale=" + QString::number(scale), "--idle-time=0"});
        QVERIFY2(weston_.waitForStarted(10000), "cannot start weston");
        const QString socket = QDir(runtimeDir_.path()).filePath(kSocket);
        QVERIFY2(WaitFor<bool>([&]() -> std::optional<bool> {
                     if (QFile::exists(socket))
                         return true;
                     return std::nullopt;
                 }),
                 qPrintable("weston made no socket; its output:\n" +
                            QString::fromLocal8Bit(weston_.readAll())));

        QProcessEnvironment environment = WaylandEnvironment();
        environment.insert("QT_QPA_PLATFORM", "wayland");
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.remove("QT_SCALE_FACTOR");
        const QString asan = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS",
                           asan.isEmpty() ? "detect_leaks=0" : asan + ":detect_leaks=0");
        const QString problem = test_support::StartProgram(tamore_, tamorePath, environment);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(accessibility_.Connect(), "no accessibility bus on the session bus");
    }

    void cleanupTestCase() {
        if (tamore_.state() == QProcess::Running) {
            tamore_.kill();
            tamore_.waitForFinished(5000);
        }
        weston_.terminate();
        if (!weston_.waitForFinished(5000))
            weston_.kill();
    }

    // The green table, the full stock of 13 backs and the panel, on a Wayland surface.
    void startsNativelyWithTheTableAndThePanel() {
        QString problem = QStringLiteral("no screenshot");
        const auto view = WaitFor<QImage>([&]() -> std::optional<QImage> {
            if (!ProgramGone().isEmpty()) {
                problem = ProgramGone();
                return std::nullopt;
            }
            const QImage screen = Screenshot("start");
            const QRect area = FindView(screen);
            if (area.size() != QSize(kViewWidth, kViewHeight) * scale) {
                problem = QStringLiteral("the table green spans %1, not %2x%3")
                              .arg(RectText(area))
                              .arg(kViewWidth * scale)
                              .arg(kViewHeight * scale);
                return std::nullopt;
            }
            const QImage view = screen.copy(area);
            problem = PictureDifference(view, sheet_.Compose({}, 13), view.rect(), Device(kPanel));
            if (!problem.isEmpty()) {
                problem = "with the panel and 13 backs on the stock: " + problem + "; " +
                          DescribeStock(view);
                return std::nullopt;
            }
            return view;
        });
        QVERIFY2(view.has_value(), qPrintable(problem));
        int greenInPanel = 0;
        for (int y = kPanel.top(); y <= kPanel.bottom(); ++y)
            for (int x = kPanel.left(); x <= kPanel.right(); ++x)
                greenInPanel += PixelAt(*view, x, y) == kGreen ? 1 : 0;
        QCOMPARE(greenInPanel, 0);
    }

    // The view's size once it holds it, from the compositor's screenshots; saved under `name`.
    std::optional<QRect> WaitForView(const QString& name, const std::function<bool(QRect)>& done) {
        return WaitFor<QRect>([&]() -> std::optional<QRect> {
            const QRect area = FindView(Screenshot(name));
            if (done(area))
                return area;
            return std::nullopt;
        });
    }

    // 拡大 twice makes the table 150 %; 全画面表示 fills the output with it, and takes it back.
    void zoomsAndGoesFullScreen() {
        const auto application = WaitFor<Accessible>(
            [&] { return accessibility_.Application(QString::fromUtf8("タモレ")); });
        QVERIFY2(application, "the program never showed on the accessibility bus");
        const auto zoomIn = accessibility_.Find(*application, QString::fromUtf8("拡大"));
        QVERIFY2(zoomIn, "no menu item 拡大");
        accessibility_.Press(*zoomIn);
        QVERIFY2(
            WaitForView("125", [](QRect view) { return view.size() == QSize(750, 625) * scale; }),
            "拡大 did not make the table 750x625");
        accessibility_.Press(*zoomIn);
        const auto zoomed =
            WaitForView("150", [](QRect view) { return view.size() == QSize(900, 750) * scale; });
        QVERIFY2(zoomed, "拡大 twice did not make the table 900x750");
        const auto fullScreen = accessibility_.Find(*application, QString::fromUtf8("全画面表示"));
        QVERIFY2(fullScreen, "no menu item 全画面表示");
        accessibility_.Press(*fullScreen);
        const auto full = WaitForView("full-screen", [](QRect view) {
            return view.width() == 1920 * scale && view.bottom() == 1200 * scale - 1;
        });
        QVERIFY2(full, "全画面表示 did not fill the output with the table's green");
        accessibility_.Press(*fullScreen);
        QVERIFY2(WaitForView("left-full-screen",
                             [](QRect view) { return view.size() == QSize(900, 750) * scale; }),
                 "leaving full screen did not bring the 900x750 table back");
        // Back to the size the close question's test expects.
        const auto actualSize =
            accessibility_.Find(*application, QString::fromUtf8("実際のサイズ"));
        QVERIFY2(actualSize, "no menu item 実際のサイズ");
        accessibility_.Press(*actualSize);
        QVERIFY(
            WaitForView("100", [](QRect view) { return view.size() == QSize(600, 500) * scale; }));
    }

    // 終了 asks first; Yes ends the program.
    void closesAfterTheQuestion() {
        const auto application = WaitFor<Accessible>(
            [&] { return accessibility_.Application(QString::fromUtf8("タモレ")); });
        QVERIFY2(application, "the program never showed on the accessibility bus");
        const auto exit = accessibility_.Find(*application, QString::fromUtf8("終了"));
        QVERIFY2(exit, "no menu item 終了");
        accessibility_.Press(*exit);

        const auto question =
            WaitFor<Accessible>([&] { return accessibility_.Find(*application, "終了しますか"); });
        QVERIFY2(question, "the close question never showed");
        QVERIFY2(tamore_.state() == QProcess::Running, "the program closed without asking");
        Screenshot("close-question");
        const auto yes = accessibility_.Find(*application, QString::fromUtf8("はい"));
        QVERIFY2(yes, "the close question has no button はい");
        accessibility_.Press(*yes);
        QVERIFY2(tamore_.waitForFinished(kTimeoutMs), "the program did not end after はい");
        QCOMPARE(tamore_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tamore_.exitCode(), 0);
    }
};

int main(int argc, char* argv[]) {
    return RunWithArguments<QCoreApplication, OnWayland>(argc, argv, tamorePath, sheetPath,
                                                         shotDir);
}

#include "wayland_test.moc"
