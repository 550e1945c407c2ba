// Wiring the window's events to the form's handlers.
#include "ui/qt/MainWindow.h"

#include "ui/FormLayout.h"
#include "ui/MenuTree.h"
#include "ui/qt/CardSheet.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace shell {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MainWindow::MainWindow()
    : timers_([this] { AfterEvent(); }), dialogs_(this, [this] { SyncView(); }),
      random_(&game::ClockSeed), form_(timers_, dialogs_, random_),
      view_(new TableView(form_.table.Image1, this)), panel_(new ChoicePanel(view_)) {
    setWindowTitle(Text(ui::kCaption));
    requestedScale_ = view_->WantedScale();
    form_.table.UseCardSheet(LoadCardSheet(requestedScale_));
    form_.CloseMainWindow = [this] { close(); };

    setCentralWidget(view_);
    // The client area stays 600 × 500 whatever the menu bar's height; the size hints let
    // window managers offer no resizing at all.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BuildMenus();

    view_->onMouseDown = [this](int x, int y) { Dispatch([&] { form_.Image1MouseDown(x, y); }); };
    // Outside the paint itself, which must not see its picture replaced.
    view_->onScaleMismatch = [this] {
        QMetaObject::invokeMethod(
            this, [this] { RequestScale(view_->WantedScale()); }, Qt::QueuedConnection);
    };
    connect(panel_->Button1, &QPushButton::clicked, this,
            [this] { Dispatch([this] { form_.Button1Click(); }); });
    connect(panel_->Button2, &QPushButton::clicked, this,
            [this] { Dispatch([this] { form_.Button2Click(); }); });

    Dispatch([this] { form_.FormCreate(); });
    // Only now that the form has drawn it does the screen image need its pixels.
    view_->Show(form_.table.Image1);
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::BuildMenus() {
    std::map<std::string_view, QMenu*> menus;
    for (const ui::MenuItem& item : ui::kMenuTree) {
        QAction* action = nullptr;
        if (item.parent.empty() && !item.handler) {
            QMenu* menu = menuBar()->addMenu(Text(item.caption));
            menus[item.name] = menu;
            action = menu->menuAction();
        } else if (item.caption == "-") {
            action = menus.at(item.parent)->addSeparator();
        } else {
            action = item.parent.empty() ? menuBar()->addAction(Text(item.caption))
                                         : menus.at(item.parent)->addAction(Text(item.caption));
            connect(action, &QAction::triggered, this,
                    [this, handler = item.handler] { Dispatch([&] { (form_.*handler)(); }); });
        }
        action->setObjectName(Text(item.name));
        actions_[std::string(item.name)] = action;
    }
}

QAction* MainWindow::MenuAction(const char* name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

void MainWindow::SyncView() {
    const platform::Rect dirty = form_.table.Image1.TakeDirtyRect();
    if (!dirty.Empty())
        view_->update(dirty.left, dirty.top, dirty.Width(), dirty.Height());
    panel_->move(form_.Panel1.Left, form_.Panel1.Top);
    panel_->setVisible(form_.Panel1.Visible);
    if (QAction* n2 = MenuAction("N2"))
        n2->setEnabled(form_.N2.Enabled);
}

void MainWindow::AfterEvent() {
    SyncView();
    ApplyRequestedScale();
}

void MainWindow::RequestScale(int scale) {
    requestedScale_ = scale;
    ApplyRequestedScale();
}

void MainWindow::ApplyRequestedScale() {
    if (requestedScale_ == Scale() || form_.Animating())
        return;
    form_.table.UseCardSheet(LoadCardSheet(requestedScale_));
    form_.RedrawScreen();
    form_.table.Image1.TakeDirtyRect();
    view_->Show(form_.table.Image1);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (form_.FormClose() == ui::CloseAction::caNone)
        event->ignore();
    else
        event->accept();
    SyncView();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Typed characters reach the form before any focused widget, as with key preview.
    if (!keyPreviewInstalled_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        keyPreviewInstalled_ = true;
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Dispatch([this] { form_.FormResize(); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
        // Every character the key types, Return, Tab, Backspace and Escape included; keys
        // that type nothing (Shift, arrows, function keys) bring no text.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        for (const QChar character : typed)
            Dispatch([&] { form_.FormKeyPress(character.unicode()); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace shell
