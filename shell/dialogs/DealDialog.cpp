// The deal number's dialog, bounded to the numbers that name a deal.
#include "shell/dialogs/DealDialog.h"

#include "shell/dialogs/TitleRoom.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace shell {

// Runs a modal number dialog that opens on the current deal, and returns its number only on
// acceptance; cancelling or closing it gives none.
std::optional<game::DealNumber> AskDealNumber(QWidget* parent, game::DealNumber current) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("DealDialog", "番号を指定して配る"));
    dialog.setLabelText(QCoreApplication::translate("DealDialog", "ゲーム番号（1〜999999999）:"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(static_cast<int>(game::kFirstDealNumber),
                       static_cast<int>(game::kLastDealNumber));
    dialog.setIntStep(1);
    // Must follow setIntRange: the dialog's range starts as 0 to 99, and a value is clamped to the
    // range in force, so 12345 set earlier would become 99.
    dialog.setIntValue(static_cast<int>(current));
    dialog.setMinimumWidth(TitleBarWidth(dialog));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return static_cast<game::DealNumber>(dialog.intValue());
}

} // namespace shell
