// The game-choice panel: a prompt and the two buttons that start a game.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace shell {

class ChoicePanel : public QFrame {
public:
    explicit ChoicePanel(QWidget* parent);

    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* Button2;
};

} // namespace shell
