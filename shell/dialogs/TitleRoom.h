// Room for a box's title in the title bar the desktop draws over it, so that no language sees
// its title cut short: the title in a bold face of the box's own font, with the bar's buttons
// and margins beside it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

namespace shell {

inline int TitleBarWidth(const QWidget& box) {
    QFont font = box.font();
    font.setBold(true);
    constexpr int kBarButtonsAndMargins = 140;
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) * 6 / 5 + kBarButtonsAndMargins;
}

// A message box sizes itself to its text, past any minimum width: a spacer across its grid is
// what widens it.
inline void MakeRoomForTitle(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace shell
