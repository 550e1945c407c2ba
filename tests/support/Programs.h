// Running the program under test and the tools around it (xdotool and the like) from an
// end-to-end test.
#pragma once

#include "FreshState.h"

#include <QCoreApplication>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdio>

namespace test_support {

// Runs a tool to its end (10 s at most) and gives what it printed; `ok` says whether it ended
// well.
inline QString RunProgram(const QString& program, const QStringList& arguments,
                          bool* ok = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Empty while the game runs; once it has gone, how it ended and the end of its output, which is
// left to be read again.
inline QString GoneMessage(QProcess& tamore) {
    if (tamore.state() == QProcess::Running)
        return {};
    return QStringLiteral("tamore is no longer running (exit code %1); its output:\n%2")
        .arg(tamore.exitCode())
        .arg(QString::fromLocal8Bit(tamore.peek(tamore.bytesAvailable())).right(4000));
}

namespace detail {

// Fresh folders that live as long as the process object, or until its next start.
class OwnedState : public QObject {
public:
    explicit OwnedState(QObject* owner) : QObject(owner) { setObjectName(kName); }
    FreshState state;
    static constexpr const char* kName = "tamore-fresh-state";
};

} // namespace detail

// Starts the game with its output merged. Each start gets empty folders of its own for the saved
// game and the game's data; a test that restarts the game on purpose, to see what it left, passes
// the folders it keeps across the starts as `kept`. What went wrong, or empty.
inline QString StartProgram(QProcess& tamore, const QString& path, QProcessEnvironment environment,
                            const QStringList& arguments = {}, const FreshState* kept = nullptr) {
    delete tamore.findChild<QObject*>(detail::OwnedState::kName, Qt::FindDirectChildrenOnly);
    const FreshState* state = kept;
    if (!state)
        state = &(new detail::OwnedState(&tamore))->state;
    if (!state->Valid())
        return QStringLiteral("cannot make the folders for the saved game and data");
    for (const auto& [name, value] : state->Variables())
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    tamore.setProcessEnvironment(environment);
    tamore.setProcessChannelMode(QProcess::MergedChannels);
    tamore.start(path, arguments);
    if (!tamore.waitForStarted(10000))
        return "cannot start " + path;
    return {};
}

// StartProgram, and sees that xdotool runs beside it.
inline QString StartGame(QProcess& tamore, const QString& path,
                         const QProcessEnvironment& environment, const QStringList& arguments = {},
                         const FreshState* kept = nullptr) {
    if (QString problem = StartProgram(tamore, path, environment, arguments, kept);
        !problem.isEmpty())
        return problem;
    bool ok = false;
    RunProgram("xdotool", {"version"}, &ok);
    return ok ? QString() : QStringLiteral("xdotool does not run");
}

// The main of a Qt Test object whose command line is TAMORE [QtTest options]: the program's
// path goes to `tamore`, the rest to QtTest.
template <class Test> int RunWithProgramPath(int argc, char* argv[], QString& tamore) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TAMORE [QtTest options]\n", argv[0]);
        return 2;
    }
    tamore = QString::fromLocal8Bit(argv[1]);
    argv[1] = argv[0];
    int count = argc - 1;
    QCoreApplication application(count, argv + 1);
    Test test;
    return QTest::qExec(&test, count, argv + 1);
}

} // namespace test_support
