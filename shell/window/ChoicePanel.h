// The game-choice panel: a prompt and the two buttons that start a game.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace shell {

class ChoicePanel : public QFrame {
public:
    explicit ChoicePanel(QWidget* parent);

    // The panel, its label and buttons and their fonts at the table's zoom; at 1 exactly as
    // they were made.
    void SetZoom(double zoom);
    // Its place on the table, in the game's pixels, where the table lies in the view.
    void Place(int left, int top, QPoint tableOrigin);

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    // Return and Enter choose the focused game, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    double zoom_ = 1.0;
    QFont labelFont_;
    QFont buttonFont_;
};

} // namespace shell
