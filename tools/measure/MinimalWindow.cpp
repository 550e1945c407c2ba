// The yardstick for the game's launch and memory: the least Qt 6 Widgets program of the same
// shape, an empty 600 × 500 main window under a menu bar of one Japanese item, centred as the
// game's window is.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("最小"));
    auto* client = new QWidget(&window);
    client->setFixedSize(600, 500);
    window.setCentralWidget(client);
    window.menuBar()->addAction(QStringLiteral("カードを配る"));
    window.adjustSize();
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
