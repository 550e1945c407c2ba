// A plain dialog: one table that the keyboard walks and a screen reader reads with its
// headers, a line for the current deal, and two buttons.
#include "shell/dialogs/RecordDialog.h"

#include "record/GameHistory.h"
#include "shell/dialogs/TitleRoom.h"
#include "shell/files/GameKeeper.h"
#include "shell/i18n/Translated.h"
#include "ui/FormLayout.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// The sign tells the kind of streak and the size its length: 3 reads as three wins, -2 as two
// losses, and 0 as a dash. The count goes in as the plural number, which fills %n and picks the
// plural form, so a losing streak is negated first.
QString Streak(int streak) {
    if (streak > 0)
        return QCoreApplication::translate("Record", "%n 連勝", nullptr, streak);
    if (streak < 0)
        return QCoreApplication::translate("Record", "%n 連敗", nullptr, -streak);
    return QStringLiteral("—");
}

} // namespace

// The figures are read only while the dialog is built, but the keeper is held by reference and
// must outlive it.
RecordDialog::RecordDialog(GameKeeper& keeper, const store::RecordReading& figures,
                           game::DealNumber currentDeal, QWidget* parent)
    : QDialog(parent), keeper_(keeper), table_(new QTableWidget(this)), note_(new QLabel(this)) {
    setWindowTitle(QCoreApplication::translate("Record", "成績"));
    auto* layout = new QVBoxLayout(this);
    auto* deal = new QLabel(
        QCoreApplication::translate("Record", "今のゲーム番号: %1").arg(currentDeal), this);
    layout->addWidget(deal);

    table_->setAccessibleName(QCoreApplication::translate("Record", "成績"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons; the arrows walk it.
    table_->setTabKeyNavigation(false);
    // The columns come before their labels, and the labels before Fill: setHorizontalHeaderLabels
    // names only columns that exist, and Fill reads the header items back for the screen reader's
    // text.
    table_->setColumnCount(2);
    table_->setHorizontalHeaderLabels(
        {Translated(ui::kButton1Caption), Translated(ui::kButton2Caption)});
    table_->setVerticalHeaderLabels({});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(table_);
    layout->addWidget(note_);
    note_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* clear = buttons->addButton(QCoreApplication::translate("Record", "記録を消す..."),
                                            QDialogButtonBox::ResetRole);
    clear->setObjectName(QStringLiteral("ClearRecord"));
    QPushButton* close = buttons->addButton(QCoreApplication::translate("Record", "閉じる"),
                                            QDialogButtonBox::RejectRole);
    // Return pressed in the table then closes the window and does not start the clearing.
    close->setDefault(true);
    layout->addWidget(buttons);
    // A button with the reset role sends neither accepted nor rejected, so it is connected by its
    // own click, and the window stays open while it works.
    connect(clear, &QPushButton::clicked, this, &RecordDialog::AskToClear);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The table has no rows until this is done, so choosing the first cell has to wait for it.
    Fill(figures);
    resize(460, 340);
    table_->setFocus();
    table_->setCurrentCell(0, 0);
}

// Runs once when the dialog is built and again after a clearing, so it sets everything that
// depends on the figures, the number of rows and the note included.
void RecordDialog::Fill(const store::RecordReading& record) {
    const record::RecordFigures& figures = record.figures;
    QStringList rows = {QCoreApplication::translate("Record", "遊んだゲーム"),
                        QCoreApplication::translate("Record", "勝ったゲーム"),
                        QCoreApplication::translate("Record", "勝率"),
                        QCoreApplication::translate("Record", "今の連続"),
                        QCoreApplication::translate("Record", "最長の連勝"),
                        QCoreApplication::translate("Record", "最長の連敗"),
                        QCoreApplication::translate("Record", "勝てたはずの負け")};
    // One list of texts for each game, in step with the row titles: entry 3 of a list belongs
    // under title 3. Whatever adds a title must add a value to both lists in the same order, since
    // the table is filled by position.
    std::array<QStringList, 2> values;
    for (std::size_t column = 0; column < 2; ++column) {
        const record::GameFigures& f = figures.usual[column];
        values[column] = {QString::number(f.played),
                          QString::number(f.won),
                          QString::fromStdString(record::ShareWon(f)),
                          Streak(f.streak),
                          QString::number(f.longestWinning),
                          QString::number(f.longestLosing),
                          QString::number(f.lostButWinnable)};
    }
    // Games dealt only among those that can be won have a share of their own, and the demo's
    // are nobody's; their rows come only once there are such games, so that a record of
    // neither looks as it always did.
    const auto any = [](const auto& pair, auto test) { return test(pair[0]) || test(pair[1]); };
    // One game with such deals is enough to bring the three rows in for both columns; the other
    // game then shows a played count of 0. With the demo's row below, the table has 7, 8, 10 or 11
    // rows.
    if (any(figures.winnableOnly, [](const record::GameFigures& f) { return f.played > 0; })) {
        rows << QCoreApplication::translate("Record", "勝てる配りで遊んだゲーム")
             << QCoreApplication::translate("Record", "勝てる配りで勝ったゲーム")
             << QCoreApplication::translate("Record", "勝てる配りの勝率");
        for (std::size_t column = 0; column < 2; ++column) {
            const record::GameFigures& f = figures.winnableOnly[column];
            values[column] << QString::number(f.played) << QString::number(f.won)
                           << QString::fromStdString(record::ShareWon(f));
        }
    }
    if (any(figures.demo, [](int demos) { return demos > 0; })) {
        rows << QCoreApplication::translate("Record", "デモが遊んだゲーム");
        for (std::size_t column = 0; column < 2; ++column)
            values[column] << QString::number(figures.demo[column]);
    }
    // The count goes first, because header labels are set only for rows that exist. When a refill
    // needs fewer rows, say 7 after 11, the surplus ones are removed here with their items.
    table_->setRowCount(static_cast<int>(rows.size()));
    table_->setVerticalHeaderLabels(rows);
    for (int column = 0; column < 2; ++column) {
        const QStringList& shown = values[static_cast<std::size_t>(column)];
        for (int row = 0; row < shown.size(); ++row) {
            auto* item = new QTableWidgetItem(shown[row]);
            // A screen reader names the figure and the game with the value.
            item->setData(
                Qt::AccessibleTextRole,
                QCoreApplication::translate("Record", "%1、%2: %3")
                    .arg(table_->horizontalHeaderItem(column)->text(), rows[row], shown[row]));
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            table_->setItem(row, column, item);
        }
    }
    note_->setText(record.unreadLines == 0
                       ? QString()
                       : QCoreApplication::translate("Record",
                                                     "記録の %n 行は読めないので数えていません。",
                                                     nullptr, record.unreadLines));
    // Hidden when there is nothing to tell, so that an empty label takes no room under the table.
    note_->setVisible(record.unreadLines != 0);
}

void RecordDialog::AskToClear() {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QCoreApplication::translate(
                        "Record", "成績の記録を消しますか？\n今までの記録は別に残します。"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // A hasty Return keeps the record.
    box.setDefaultButton(QMessageBox::No);
    MakeRoomForTitle(box);
    if (box.exec() != QMessageBox::Yes)
        return;
    // Answered by the disk's thread; the window may have closed by then.
    keeper_.ClearRecord([this, dialog = QPointer<RecordDialog>(this)](std::optional<QString> why) {
        // The guarded pointer turns null once the dialog is destroyed, so it is tested before the
        // first use of any member.
        if (!dialog)
            return;
        // A reason means that the clearing failed; no value means that it worked.
        if (why)
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("Record", "成績の記録を消せませんでした（%1）。")
                    .arg(*why));
        // Asked after a failure as well as a success, so the table is filled from what the record
        // now holds. If no figures come back, the old ones stay.
        keeper_.AskFigures([this, dialog](std::optional<store::RecordReading> figures) {
            if (dialog && figures)
                Fill(*figures);
        });
    });
}

} // namespace shell
