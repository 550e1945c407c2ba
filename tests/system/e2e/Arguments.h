// The command line of the end-to-end programs: TAMORE CARDS_PNG SCREENSHOT_DIR [--scale=2],
// then QtTest's own options.
#pragma once

#include "TableGeometry.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace e2e {

struct Arguments {
    QString tamore;
    QString sheet;
    QString shotDir;
    std::vector<char*> qtTest; // the program's name, then QtTest's options
};

// Sets `scale` from --scale=2; prints the usage and gives nothing when arguments are missing.
inline std::optional<Arguments> ParseArguments(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s TAMORE CARDS_PNG SCREENSHOT_DIR [--scale=2] [QtTest options]\n",
                     argv[0]);
        return std::nullopt;
    }
    Arguments arguments{QString::fromLocal8Bit(argv[1]),
                        QString::fromLocal8Bit(argv[2]),
                        QString::fromLocal8Bit(argv[3]),
                        {argv[0]}};
    int next = 4;
    if (argc > next && std::string_view(argv[next]) == "--scale=2") {
        scale = 2;
        ++next;
    }
    arguments.qtTest.insert(arguments.qtTest.end(), argv + next, argv + argc);
    return arguments;
}

// The game's environment on the X server: no leak report at its end, and its pixels the view's
// own, one to one, or at scale 2 each a square of four.
inline QProcessEnvironment GameEnvironment(int drawingScale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS",
                       asan.isEmpty() ? "detect_leaks=0" : asan + ":detect_leaks=0");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("QT_SCREEN_SCALE_FACTORS");
    if (drawingScale == 2) {
        environment.insert("QT_ENABLE_HIGHDPI_SCALING", "1");
        environment.insert("QT_SCALE_FACTOR", "2");
    } else {
        environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
        environment.remove("QT_SCALE_FACTOR");
    }
    return environment;
}

// The main of a Qt Test object run under `Application`: fills in the paths the test reads
// from the arguments.
template <class Application, class Test>
int RunWithArguments(int argc, char* argv[], QString& tamore, QString& sheet, QString& shots) {
    std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments)
        return 2;
    tamore = arguments->tamore;
    sheet = arguments->sheet;
    shots = arguments->shotDir;
    int count = static_cast<int>(arguments->qtTest.size());
    Application application(count, arguments->qtTest.data());
    Test test;
    return QTest::qExec(&test, count, arguments->qtTest.data());
}

// The same against the X server, whose screenshots the test reads and to which its clicks go.
template <class Test>
int RunOnXServer(int argc, char* argv[], QString& tamore, QString& sheet, QString& shots) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return RunWithArguments<QGuiApplication, Test>(argc, argv, tamore, sheet, shots);
}

} // namespace e2e
