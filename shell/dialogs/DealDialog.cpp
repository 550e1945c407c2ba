// The deal number's dialog, bounded to the numbers that name a deal.
#include "shell/dialogs/DealDialog.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace shell {

std::optional<game::DealNumber> AskDealNumber(QWidget* parent, game::DealNumber current) {
    bool ok = false;
    const int number = QInputDialog::getInt(
        parent, QCoreApplication::translate("DealDialog", "番号を指定して配る"),
        QCoreApplication::translate("DealDialog", "ゲーム番号（1〜999999999）:"),
        static_cast<int>(current), static_cast<int>(game::kFirstDealNumber),
        static_cast<int>(game::kLastDealNumber), 1, &ok);
    if (!ok)
        return std::nullopt;
    return static_cast<game::DealNumber>(number);
}

} // namespace shell
