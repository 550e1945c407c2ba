// The Help menu's two windows: 遊び方, which explains the games with pictures of the table, and
// the box about the program.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace shell {

// Not modal: the player may keep it open beside the table. The caller keeps one and raises it.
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
