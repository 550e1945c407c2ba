// タモレ: start-up of the program.
#include "ui/qt/Application.h"
#include "ui/qt/CardSheet.h"
#include "ui/qt/MainWindow.h"

#include <QApplication>
#include <future>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Decoding the card sheet takes about as long as loading the fonts: a second thread
    // decodes it while this one sets the application up.
    std::future<platform::Surface> cardSheet = std::async(std::launch::async, shell::LoadCardSheet);
    shell::SetUpApplication(application);
    shell::MainWindow window(cardSheet.get());
    window.show();
    return QApplication::exec();
}
