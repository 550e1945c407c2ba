// The Help menu's two windows: 遊び方, which explains the games with pictures of the table, and
// the box about the program.
#pragma once

#include <QDialog>
#include <optional>

class QTextBrowser;

namespace shell {

// Not modal: the player may keep it open beside the table. The caller keeps one and raises it.
// Where a window of `size` goes beside `window` (both frames, in the screen's logical pixels)
// within `room`: on its right, else on its left, its top level with the window's, kept on the
// screen; none when neither side has room, and the window shows where the desktop puts it.
std::optional<QPoint> PlaceBeside(const QRect& window, const QSize& size, const QRect& room);

class HowToPlayWindow : public QDialog {
public:
    explicit HowToPlayWindow(QWidget* parent);

    QTextBrowser* Browser() const { return browser_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* browser_;
};

// Shows the About box (modal, exec()) for the program; stateDirectory is where the game in
// progress and the record are kept.
void ShowAbout(QWidget* parent, const QString& stateDirectory);

} // namespace shell
