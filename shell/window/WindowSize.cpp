// The window's size: the table's zoom fitted to the screen, full screen and maximised, and all
// of it remembered.
#include "shell/window/MainWindow.h"
#include "table/Geometry.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace shell {

void MainWindow::ResizeToTable() {
    // A status bar just shown or hidden counts at once.
    layout()->invalidate();
    adjustSize();
    // Also past two thirds of the screen, where adjustSize stops.
    if (const QSize wanted = layout()->totalSizeHint(); wanted != size())
        resize(wanted);
}

void MainWindow::FollowFit() {
    panel_->SetZoom(view_->Fit().zoom);
    SyncView();
    RequestScale(view_->WantedScale());
}

void MainWindow::ZoomTo(double zoom) {
    if (isFullScreen() || isMaximized())
        showNormal();
    // What the window holds besides the table: the menu bar, the status bar when shown.
    const QSize around = size() - view_->size();
    const QSize frame = frameGeometry().size() - size();
    zoom = FittedZoom(zoom, around + frame);
    view_->SetPreferredZoom(zoom);
    resize(ViewSizeFor(zoom) + around);
    // Grown past the screen's edge, the window moves back onto it.
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        QRect place = frameGeometry();
        place.setSize(ViewSizeFor(zoom) + around + frame);
        const QPoint moved(std::clamp(place.left(), room.left(),
                                      std::max(room.left(), room.right() + 1 - place.width())),
                           std::clamp(place.top(), room.top(),
                                      std::max(room.top(), room.bottom() + 1 - place.height())));
        if (moved != place.topLeft())
            move(moved);
    }
    RememberSize();
}

double MainWindow::FittedZoom(double zoom, QSize around) const {
    zoom = std::clamp(std::isfinite(zoom) ? zoom : 1.0, kMinZoom, kMaxZoom);
    const QScreen* screen = this->screen();
    if (!screen)
        return zoom;
    // Before the window shows, the menu bar's height and a frame are guessed.
    if (around.isEmpty())
        around = QSize(16, 58);
    const QSize room = screen->availableGeometry().size() - around;
    const double fits = std::min(static_cast<double>(room.width()) / table::kClientWidth,
                                 static_cast<double>(room.height()) / table::kClientHeight);
    // A table never smaller than 100 % for want of room, unless the screen is smaller still.
    return std::max(std::min(zoom, fits), std::min(1.0, zoom));
}

void MainWindow::SetFullScreen(bool on) {
    if (on)
        showFullScreen();
    else if (settings_.Maximized())
        showMaximized();
    else
        showNormal();
}

void MainWindow::RememberSize() {
    settings_.SetFullScreen(isFullScreen());
    if (isFullScreen())
        return;
    settings_.SetMaximized(isMaximized());
    if (!isMaximized())
        settings_.SetZoom(view_->Fit().zoom);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (QAction* fullScreen = menus_ ? menus_->Action(ui::Command::FullScreen) : nullptr)
        fullScreen->setChecked(isFullScreen());
    RememberSize();
}

} // namespace shell
