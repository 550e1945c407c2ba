// タモレ: start-up of the program.
#include "ui/qt/Application.h"
#include "ui/qt/CommandLine.h"
#include "ui/qt/FirstFrame.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/StartupMessages.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[]) {
    // Help, the version and mistakes on the command line need no display, nor does saying
    // that there is none.
    shell::StartOptions options;
    if (const std::optional<int> status = shell::ReadCommandLine(argc, argv, options))
        return *status;
    if (!shell::HasDisplay(argc, argv))
        return 1;
    std::optional<shell::StartupMessages> startup(std::in_place);
    QApplication application(argc, argv);
    startup.reset();
    shell::SetUpBeforeWindow(application);
    shell::MainWindow window(options);
    window.show();
    shell::AfterFirstFrame(window.windowHandle(), &shell::SetUpAfterFirstFrame);
    return QApplication::exec();
}
