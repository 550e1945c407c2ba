// タモレ: start-up of the program.
#include "ui/qt/Application.h"
#include "ui/qt/CardSheet.h"
#include "ui/qt/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    shell::SetUpApplication(application);
    shell::MainWindow window(shell::LoadCardSheet());
    window.show();
    return QApplication::exec();
}
