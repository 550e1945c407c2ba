// The record's window: for タモレ and モンテカルロ apart, the games played and won, the share
// won, the streaks and the current deal's number, and a button that clears the record.
#pragma once

#include "game/DealNumber.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace shell {

class GameFiles;

class RecordDialog : public QDialog {
public:
    RecordDialog(GameFiles& files, game::DealNumber currentDeal, QWidget* parent);

    QTableWidget* Table() const { return table_; }

private:
    void Fill();
    void AskToClear();

    GameFiles& files_;
    QTableWidget* table_;
    QLabel* note_;
};

} // namespace shell
