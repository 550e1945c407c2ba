// The record's window: for タモレ and モンテカルロ apart, the games played and won, the share
// won, the streaks and the current deal's number, and a button that clears the record. It
// never reads the database itself: the disk's thread answers it.
#pragma once

#include "game/DealNumber.h"
#include "store/Store.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace shell {

class GameKeeper;

class RecordDialog : public QDialog {
public:
    // Shows `figures`, as the disk's thread read them; clearing asks it again.
    RecordDialog(GameKeeper& keeper, const store::RecordReading& figures,
                 game::DealNumber currentDeal, QWidget* parent);

    QTableWidget* Table() const { return table_; }

private:
    void Fill(const store::RecordReading& figures);
    void AskToClear();

    GameKeeper& keeper_;
    QTableWidget* table_;
    QLabel* note_;
};

} // namespace shell
