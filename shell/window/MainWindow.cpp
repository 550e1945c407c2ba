// Wiring the window's events to the form's handlers.
#include "shell/window/MainWindow.h"

#include "shell/a11y/TableAccessible.h"
#include "shell/app/StartPlan.h"
#include "shell/dialogs/DealDialog.h"
#include "shell/dialogs/HelpWindows.h"
#include "shell/dialogs/RecordDialog.h"
#include "shell/i18n/Translated.h"
#include "shell/window/CardSheet.h"
#include "shell/window/MenuBarKeys.h"
#include "ui/FormLayout.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace shell {

MainWindow::MainWindow(const StartOptions& options, const QString& stateDirectory)
    : timers_([this] { AfterEvent(); }), dialogs_(this, [this] { SyncView(); }),
      clock_(+[]() -> std::uint64_t { return game::DealNumberFromClock(); }), deals_(clock_),
      form_(timers_, dialogs_, deals_),
      keeper_(stateDirectory.isEmpty() ? std::string()
                                       : QFile::encodeName(stateDirectory).toStdString(),
              [this](const QString& warning) { dialogs_.ShowMessage(warning.toStdString()); }),
      view_(new TableView(form_, this)), panel_(new ChoicePanel(view_)),
      status_(*this, [this](const std::string& words) {
          statusWords_ = words;
          SpeakStatusWhenStill();
      }) {
    setWindowTitle(Translated(ui::kCaption));
    // The remembered size, fitted to the screen, before anything is drawn: the first frame
    // shows the table at it.
    view_->SetPreferredZoom(FittedZoom(settings_.Zoom(), QSize()));
    panel_->SetZoom(view_->Fit().zoom);
    requestedScale_ = view_->WantedScale();
    form_.table.UseCardSheet(LoadCardSheet(requestedScale_));
    form_.CloseMainWindow = [this] { close(); };

    setCentralWidget(view_);
    menus_ = std::make_unique<Menus>(*this, [this](ui::Command command) { Run(command); });
    // The desktop's own full-screen key too, beside F11.
    if (QAction* fullScreen = menus_->Action(ui::Command::FullScreen)) {
        QList<QKeySequence> keys = fullScreen->shortcuts();
        for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen))
            if (!keys.contains(key))
                keys << key;
        fullScreen->setShortcuts(keys);
    }

    view_->onMouseDown = [this](int x, int y) {
        // A click on the table while the demo plays only stops it.
        if (form_.DemoRunning())
            return Dispatch([this] { form_.StopDemo(); });
        Dispatch([&] { form_.Image1MouseDown(x, y); });
    };
    view_->onMouseUp = [this](int x, int y) { Dispatch([&] { form_.Image1MouseUp(x, y); }); };
    view_->onEscape = [this] { Dispatch([this] { form_.EscapeKey(); }); };
    view_->onCursorKey = [this](ui::CursorKey key) { Dispatch([&] { form_.MoveCursor(key); }); };
    view_->onPress = [this] { Dispatch([this] { form_.PressAtCursor(); }); };
    view_->onPressStock = [this] { Dispatch([this] { form_.PressAt({true, 0}); }); };
    view_->onTableCommand = [this](ui::Command command) { Run(command); };
    // After Qt has told of the view's own focus, so that the card's comes last.
    view_->onFocusIn = [this] {
        QMetaObject::invokeMethod(
            this, [this] { UpdateAccessibility(); }, Qt::QueuedConnection);
    };
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TableAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    // Outside the paint itself, which must not see its picture replaced.
    view_->onScaleMismatch = [this] {
        QMetaObject::invokeMethod(
            this, [this] { RequestScale(view_->WantedScale()); }, Qt::QueuedConnection);
    };
    view_->onFitChanged = [this] { FollowFit(); };
    connect(panel_->Button1, &QPushButton::clicked, this,
            [this] { Dispatch([this] { form_.Button1Click(); }); });
    connect(panel_->Button2, &QPushButton::clicked, this,
            [this] { Dispatch([this] { form_.Button2Click(); }); });

    form_.record.GameEnded = [this](const record::EndedGame& ended) {
        // The form already counts it: its file says so before the history does.
        keeper_.RecordEnded(ended, form_.Save());
    };
    deals_.SetWinnableOnly(settings_.WinnableOnly());
    menus_->Action(ui::Command::WinnableOnly)->setChecked(deals_.WinnableOnly());
    Start(options);
    if (settings_.StatusBar()) {
        menus_->Action(ui::Command::StatusBar)->setChecked(true);
        status_.SetShown(true, form_.state, form_.Panel1.Visible);
    }
    // Only now that the form has drawn it does the screen image need its pixels.
    view_->Show(form_.table.Image1);
    if (form_.Panel1.Visible) {
        view_->setFocusPolicy(Qt::NoFocus);
        panel_->Button1->setFocus(Qt::OtherFocusReason);
    }
    ResizeToTable();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::ShowAsRemembered() {
    if (settings_.FullScreen())
        showFullScreen();
    else if (settings_.Maximized())
        showMaximized();
    else
        show();
}

void MainWindow::Start(const StartOptions& options) {
    const StartPlan plan = PlanStart(keeper_.KeptGame(), options);
    if (plan.firstDeal)
        deals_.DealNext(*plan.firstDeal);
    Dispatch([this] { form_.FormCreate(); });
    if (plan.restore)
        Dispatch([&] { form_.RestoreGame(*plan.restore); });
    if (plan.replaceWithDeal)
        Dispatch([&] { form_.StartDeal(*plan.replaceWithDeal); });
    else if (plan.dealAnew)
        Dispatch([this] { form_.start(); });
    if (plan.choose == game::GameKind::Tamore)
        Dispatch([this] { form_.Button1Click(); });
    else if (plan.choose == game::GameKind::MonteCarlo)
        Dispatch([this] { form_.Button2Click(); });
}

void MainWindow::Run(ui::Command command) {
    // Every command stops the demo first; the demo's own item does nothing else then.
    if (form_.DemoRunning()) {
        Dispatch([this] { form_.StopDemo(); });
        if (command == ui::Command::Demo)
            return;
    }
    if (const auto handler = ui::RowOf(command).handler)
        return Dispatch([&] { (form_.*handler)(); });
    switch (command) {
    case ui::Command::DealByNumber:
        return DealByNumber();
    case ui::Command::ShowRecord:
        return ShowRecord();
    case ui::Command::CanStillWin:
        return AskCanStillWin();
    case ui::Command::WinningMove:
        return AskWinningMove();
    case ui::Command::BackToWinnable:
        return AskBackToWinnable();
    case ui::Command::Demo:
        return AskDemo();
    case ui::Command::WinnableOnly: {
        // From the next new game on; the game on the table stays as it was dealt.
        const bool on = menus_->Action(ui::Command::WinnableOnly)->isChecked();
        settings_.SetWinnableOnly(on);
        deals_.SetWinnableOnly(on);
        return;
    }
    case ui::Command::HowToPlay:
        return ShowHowToPlay();
    case ui::Command::About:
        return ShowAbout();
    case ui::Command::StatusBar: {
        const bool shown = menus_->Action(ui::Command::StatusBar)->isChecked();
        settings_.SetStatusBar(shown);
        // The client grows by the bar's height; the table keeps its size, as it is before the
        // bar takes its room.
        const double zoom = view_->Fit().zoom;
        status_.SetShown(shown, form_.state, form_.Panel1.Visible);
        if (!isFullScreen() && !isMaximized()) {
            view_->SetPreferredZoom(zoom);
            ResizeToTable();
        }
        return;
    }
    case ui::Command::ZoomIn:
        return ZoomTo(NextZoomStep(view_->Fit().zoom, true));
    case ui::Command::ZoomOut:
        return ZoomTo(NextZoomStep(view_->Fit().zoom, false));
    case ui::Command::ActualSize:
        return ZoomTo(1.0);
    case ui::Command::FullScreen:
        return SetFullScreen(!isFullScreen());
    default:
        // The menus themselves, and the form's commands above.
        return;
    }
}

void MainWindow::SyncView() {
    for (const platform::Rect& dirty : form_.table.Image1.TakeDirtyRegion())
        view_->UpdateGameRect(dirty);
    panel_->Place(form_.Panel1.Left, form_.Panel1.Top, view_->Fit().origin);
    if (panel_->isVisibleTo(this) != form_.Panel1.Visible) {
        panel_->setVisible(form_.Panel1.Visible);
        // The panel's buttons hold the keyboard, and its tab order, while it shows; then the
        // table takes it.
        view_->setFocusPolicy(form_.Panel1.Visible ? Qt::NoFocus : Qt::StrongFocus);
        if (form_.Panel1.Visible)
            panel_->Button1->setFocus(Qt::OtherFocusReason);
        else
            view_->setFocus(Qt::OtherFocusReason);
    }
    view_->SetCursorRect(form_.PlaceRect(form_.CursorAt()));
    if (QAction* newGame = menus_->Action(ui::Command::NewGame))
        newGame->setEnabled(form_.N2.Enabled);
}

void MainWindow::AfterEvent() {
    SyncView();
    ApplyRequestedScale();
    KeepGame();
    // Taken whether or not a screen reader listens, so that words never outlive their move.
    const a11y::Announcement words = form_.TakeAnnouncement();
    if (TableAccessible* table = view_->Accessible())
        table->Update(words);
    SpeakStatusWhenStill();
}

void MainWindow::SpeakStatusWhenStill() {
    // While cards fly or close up, the table's list is made anew as they land, which would drop
    // the words before a screen reader has them: they wait for the table to come to rest.
    if (statusWords_.empty() || form_.Animating())
        return;
    if (TableAccessible* table = view_->Accessible())
        table->Update({statusWords_});
    statusWords_.clear();
}

void MainWindow::UpdateAccessibility() {
    // Nothing is built for screen readers until one asks for the table.
    if (TableAccessible* table = view_->Accessible())
        table->Update({});
}

void MainWindow::KeepGame() {
    // The form tells when the kept game may have changed; frames and cursor moves change
    // nothing, and cost nothing here.
    if (keptRevision_ != form_.KeptRevision()) {
        keptRevision_ = form_.KeptRevision();
        // What the bar had to say of the position before is no longer true.
        statusWords_.clear();
        keeper_.Keep(form_.GameInProgress() ? std::optional(form_.Save()) : std::nullopt);
        status_.Follow(form_.state, form_.Panel1.Visible);
    }
    keeper_.TellWarnings();
}

void MainWindow::DealByNumber() {
    if (const auto number = AskDealNumber(this, form_.state.dealNumber))
        Dispatch([&] { form_.StartDeal(*number); });
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowRecord() {
    // Asked of the disk's thread after the games that ended a moment ago; the window goes on
    // meanwhile and opens when the figures come.
    if (std::exchange(recordAsked_, true))
        return;
    keeper_.AskFigures([this](std::optional<store::RecordReading> figures) {
        recordAsked_ = false;
        if (!figures) {
            keeper_.TellWarnings();
            figures.emplace();
        }
        RecordDialog dialog(keeper_, *figures, form_.state.dealNumber, this);
        dialog.exec();
        keeper_.TellWarnings();
    });
}

void MainWindow::ShowHowToPlay() {
    if (!howToPlay_) {
        howToPlay_ = new HowToPlayWindow(this);
        // The first time beside the table, where the screen has room, so that both show; after
        // that where the player left it.
        howToPlay_->adjustSize();
        const QSize frame = frameGeometry().size() - size();
        if (const QScreen* screen = this->screen())
            if (const auto place = PlaceBeside(frameGeometry(), howToPlay_->size() + frame,
                                               screen->availableGeometry()))
                howToPlay_->move(*place);
    }
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}

void MainWindow::ShowAbout() {
    shell::ShowAbout(this, keeper_.Directory());
}

void MainWindow::RequestScale(int scale) {
    requestedScale_ = scale;
    ApplyRequestedScale();
}

void MainWindow::ApplyRequestedScale() {
    if (requestedScale_ == Scale()) {
        // Back at the scale it has: a sheet drawn for another is not kept.
        sheetDrawer_.Cancel();
        drawnSheet_.reset();
        return;
    }
    const bool builtIn = IsBuiltInSheet(requestedScale_);
    if (!builtIn && !(drawnSheet_ && drawnSheet_->Scale() == requestedScale_)) {
        // Drawn meanwhile, even while cards fly, so that it is ready when they land.
        drawnSheet_.reset();
        sheetDrawer_.Draw(requestedScale_);
        return;
    }
    if (form_.Animating())
        return;
    platform::Surface sheet = builtIn ? LoadCardSheet(requestedScale_) : std::move(*drawnSheet_);
    drawnSheet_.reset();
    sheetDrawer_.Cancel();
    form_.table.UseCardSheet(std::move(sheet));
    form_.RedrawScreen();
    form_.table.Image1.TakeDirtyRegion();
    view_->Show(form_.table.Image1);
}

void MainWindow::EndKeepingTheGame() {
    KeepGame();
    // Every event loop ends, an open message box's too.
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool close = false;
    if (!keeper_.KeepsTheGame() && form_.GameInProgress()) {
        // Another window keeps its game to resume; this one's would be lost without a word.
        close =
            dialogs_.MessageBox(
                QCoreApplication::translate("Window", "ほかのウィンドウがゲームを保存しているので、"
                                                      "このウィンドウのゲームは閉じると残りません。"
                                                      "終了しますか？")
                    .toStdString(),
                i18n::Tr(ui::kApplicationTitle), platform::MessageButtons::YesNo,
                platform::MessageIcon::Question) == platform::MessageAnswer::Yes;
    } else {
        close = form_.FormClose() != ui::CloseAction::caNone;
    }
    event->setAccepted(close);
    if (close)
        RememberSize();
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

bool MainWindow::StopDemoOnKey(QEvent* event) {
    if (!form_.DemoRunning() || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // A modifier alone is no key a player presses to stop: a screen reader or a shortcut's
    // first half sends them.
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return false;
    default:
        break;
    }
    Dispatch([this] { form_.StopDemo(); });
    // F10 still opens the menu bar; the desktop's keys of the menu items have run theirs before
    // the key reaches the window.
    return key != Qt::Key_F10;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && StopDemoOnKey(event))
        return true;
    if (watched == windowHandle() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            static_cast<KeyboardMenuBar*>(menuBar())->Enter();
            return true;
        }
        // Escape leaves full screen before it does anything on the table.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && isFullScreen()) {
            SetFullScreen(false);
            return true;
        }
        // Every character the key types, Return, Tab, Backspace and Escape included; keys
        // that type nothing (Shift, arrows, function keys) bring no text.
        for (const QChar character : key->text())
            Dispatch([&] { form_.FormKeyPress(character.unicode()); });
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace shell
