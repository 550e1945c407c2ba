// Running the program under test and the tools around it (xdotool and the like) from an
// end-to-end test.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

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

// Empty while the game runs; once it has gone, how it ended and the end of its output.
inline QString GoneMessage(QProcess& tamore) {
    if (tamore.state() == QProcess::Running)
        return {};
    return QStringLiteral("tamore is no longer running (exit code %1); its output:\n%2")
        .arg(tamore.exitCode())
        .arg(QString::fromLocal8Bit(tamore.readAll()).right(4000));
}

// Starts the game with its output merged, and sees that xdotool runs beside it; what went
// wrong, or empty.
inline QString StartGame(QProcess& tamore, const QString& path,
                         const QProcessEnvironment& environment) {
    tamore.setProcessEnvironment(environment);
    tamore.setProcessChannelMode(QProcess::MergedChannels);
    tamore.start(path, {});
    if (!tamore.waitForStarted(10000))
        return "cannot start " + path;
    bool ok = false;
    RunProgram("xdotool", {"version"}, &ok);
    return ok ? QString() : QStringLiteral("xdotool does not run");
}

} // namespace test_support
