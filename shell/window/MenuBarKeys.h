// The menu bar from the keyboard: the menus have no accelerators, so F10 and a lone Alt put
// the bar in keyboard navigation (arrows move, Return chooses, Escape leaves).
#pragma once

#include <QMenuBar>
#include <QPointer>

namespace shell {

class KeyboardMenuBar : public QMenuBar {
public:
    // Lets a lone Alt, pressed and released, reach the bar on every style; it draws as before.
    explicit KeyboardMenuBar(QWidget* parent);

    // F10: the first menu opens and the bar keeps the keys until a command is chosen or Escape
    // leaves it; then the keys go back where they were.
    void Enter();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void GiveBackFocus();

    QPointer<QWidget> returnFocus_;
};

} // namespace shell
