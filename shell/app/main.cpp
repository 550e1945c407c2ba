// タモレ: start-up of the program.
#include "shell/app/Application.h"
#include "shell/app/CommandLine.h"
#include "shell/app/EndSignals.h"
#include "shell/app/FirstFrame.h"
#include "shell/app/StartupMessages.h"
#include "shell/window/MainWindow.h"

#include <QApplication>
#include <malloc.h>
#include <optional>

int main(int argc, char* argv[]) {
    // Pictures and the solver's tables are mapped on their own, so that what the game gives
    // back at rest goes back to the system; left to itself, the allocator raises this bound
    // to the size of the first block freed and keeps the next ones.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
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
    // Ended by the desktop or the terminal: the game kept as a close with はい keeps it, the
    // last move written before the program ends, and nothing asked. Caught from before the
    // window opens, and answered once its event loop runs.
    shell::MainWindow* opened = nullptr;
    shell::EndSignals endSignals([&opened] { opened->EndKeepingTheGame(); });
    shell::MainWindow window(options);
    opened = &window;
    window.ShowAsRemembered();
    shell::AfterFirstFrame(window.windowHandle(), &shell::SetUpAfterFirstFrame);
    return QApplication::exec();
}
