// Wiring the window's events to the form's handlers.
#include "shell/window/MainWindow.h"

#include "shell/a11y/TableAccessible.h"
#include "shell/dialogs/HelpWindows.h"
#include "shell/dialogs/RecordDialog.h"
#include "shell/i18n/Translated.h"
#include "shell/window/CardSheet.h"
#include "shell/window/MenuBarKeys.h"
#include "solver/Solver.h"
#include "solver/WinningMove.h"
#include "ui/FormLayout.h"
#include "ui/MenuTree.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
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

MainWindow::MainWindow(const StartOptions& options, const QString& stateDirectory)
    : timers_([this] { AfterEvent(); }), dialogs_(this, [this] { SyncView(); }),
      deals_(+[]() -> std::uint64_t { return game::DealNumberFromClock(); }),
      form_(timers_, dialogs_, deals_), files_(std::make_unique<GameFiles>(stateDirectory)),
      view_(new TableView(form_.table.Image1, form_, this)), panel_(new ChoicePanel(view_)) {
    setWindowTitle(Translated(ui::kCaption));
    requestedScale_ = view_->WantedScale();
    form_.table.UseCardSheet(LoadCardSheet(requestedScale_));
    form_.CloseMainWindow = [this] { close(); };

    setCentralWidget(view_);
    // The client area stays 600 × 500 whatever the menu bar's height; the size hints let
    // window managers offer no resizing at all.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BuildMenus();

    view_->onMouseDown = [this](int x, int y) { Dispatch([&] { form_.Image1MouseDown(x, y); }); };
    view_->onCursorKey = [this](ui::CursorKey key) { Dispatch([&] { form_.MoveCursor(key); }); };
    view_->onPress = [this] { Dispatch([this] { form_.PressAtCursor(); }); };
    view_->onPressStock = [this] { Dispatch([this] { form_.PressAt({true, 0}); }); };
    view_->onTableKey = [this](ui::TableKey key) { OnTableKey(key); };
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
    connect(panel_->Button1, &QPushButton::clicked, this,
            [this] { Dispatch([this] { form_.Button1Click(); }); });
    connect(panel_->Button2, &QPushButton::clicked, this,
            [this] { Dispatch([this] { form_.Button2Click(); }); });

    form_.record.GameEnded = [this](const record::EndedGame& ended) { RecordEndedGame(ended); };

    // The game kept at the last close comes back as it was; a won one does not.
    std::optional<saved::SavedGame> kept =
        files_->KeepsTheGame() ? files_->LoadGame() : std::nullopt;
    if (kept && kept->kiroku.size() >= saved::kWonRecordDigits)
        kept.reset();
    // Without a kept game, the form's first deal is the one asked for: dealt once, drawn once.
    if (options.deal && !kept)
        deals_.DealNext(*options.deal);
    Dispatch([this] { form_.FormCreate(); });
    if (kept)
        Dispatch([&] { form_.RestoreGame(*kept); });
    // A deal or a game asked for replaces a kept game, as a new game would.
    if (kept && options.deal)
        Dispatch([&] { form_.StartDeal(*options.deal); });
    else if (kept && options.game != 0)
        Dispatch([this] { form_.start(); });
    if (options.game == 1)
        Dispatch([this] { form_.Button1Click(); });
    else if (options.game == 2)
        Dispatch([this] { form_.Button2Click(); });
    // Only now that the form has drawn it does the screen image need its pixels.
    view_->Show(form_.table.Image1);
    if (form_.Panel1.Visible) {
        view_->setFocusPolicy(Qt::NoFocus);
        panel_->Button1->setFocus(Qt::OtherFocusReason);
    }
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::BuildMenus() {
    setMenuBar(new KeyboardMenuBar(this));
    std::map<std::string_view, QMenu*> menus;
    for (const ui::MenuItem& item : ui::kMenuTree) {
        QAction* action = nullptr;
        if (item.parent.empty() && !item.handler) {
            QMenu* menu = menuBar()->addMenu(Translated(item.caption));
            menus[item.name] = menu;
            action = menu->menuAction();
        } else if (item.caption.context == nullptr) {
            action = menus.at(item.parent)->addSeparator();
        } else {
            action = item.parent.empty()
                         ? menuBar()->addAction(Translated(item.caption))
                         : menus.at(item.parent)->addAction(Translated(item.caption));
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(Text(item.shortcut), QKeySequence::PortableText));
            if (item.handler)
                connect(action, &QAction::triggered, this,
                        [this, handler = item.handler] { Dispatch([&] { (form_.*handler)(); }); });
            else if (item.name == "DealByNumber")
                connect(action, &QAction::triggered, this, &MainWindow::DealByNumber);
            else if (item.name == "ShowRecord")
                connect(action, &QAction::triggered, this, &MainWindow::ShowRecord);
            else if (item.name == "CanStillWin")
                connect(action, &QAction::triggered, this, &MainWindow::AskCanStillWin);
            else if (item.name == "WinningMove")
                connect(action, &QAction::triggered, this, &MainWindow::AskWinningMove);
            else if (item.name == "HowToPlay")
                connect(action, &QAction::triggered, this, &MainWindow::ShowHowToPlay);
            else if (item.name == "About")
                connect(action, &QAction::triggered, this, &MainWindow::ShowAbout);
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
    if (QAction* n2 = MenuAction("N2"))
        n2->setEnabled(form_.N2.Enabled);
}

void MainWindow::AfterEvent() {
    SyncView();
    ApplyRequestedScale();
    KeepGame();
    // Taken whether or not a screen reader listens, so that words never outlive their move.
    const a11y::Announcement words = form_.TakeAnnouncement();
    if (TableAccessible* table = view_->Accessible())
        table->Update(words);
}

void MainWindow::UpdateAccessibility() {
    // Nothing is built for screen readers until one asks for the table.
    if (TableAccessible* table = view_->Accessible())
        table->Update({});
}

void MainWindow::KeepGame() {
    KeepGame(form_.GameInProgress() ? std::optional(form_.Save()) : std::nullopt);
    TellWarnings();
}

void MainWindow::KeepGame(std::optional<saved::SavedGame> inProgress) {
    if (queuedGame_ == inProgress)
        return;
    queuedGame_ = inProgress;
    disk_.RunNewest([this, inProgress = std::move(inProgress)] {
        files_->KeepGame(inProgress);
        TellWarningsFromDisk();
    });
}

void MainWindow::RecordEndedGame(const record::EndedGame& ended) {
    // The form already counts it: its file says so before the history does.
    KeepGame(form_.Save());
    record::FinishedGame finished = ended.finished;
    finished.when = QDateTime::currentDateTimeUtc()
                        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"))
                        .toStdString();
    disk_.Run([this, ended, finished]() mutable {
        if (!finished.won) {
            // Up to a fifth of a second, and a table of some megabytes given back after.
            finished.couldWin = record::CouldWinFromStart(ended);
            solver::ReleaseSearchMemory();
        }
        files_->AppendHistory(finished);
        TellWarningsFromDisk();
    });
}

void MainWindow::TellWarningsFromDisk() {
    if (files_->HasWarning())
        QMetaObject::invokeMethod(
            this, [this] { TellWarnings(); }, Qt::QueuedConnection);
}

void MainWindow::TellWarnings() {
    // After the event, so that no handler is held up half-way by the message.
    if (warningQueued_ || !files_->HasWarning())
        return;
    warningQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            warningQueued_ = false;
            const QString warning = files_->TakeWarning();
            if (!warning.isEmpty())
                dialogs_.ShowMessage(warning.toStdString());
        },
        Qt::QueuedConnection);
}

void MainWindow::DealByNumber() {
    bool ok = false;
    const int number = QInputDialog::getInt(
        this, QCoreApplication::translate("DealDialog", "番号を指定して配る"),
        QCoreApplication::translate("DealDialog", "ゲーム番号（1〜999999999）:"),
        static_cast<int>(form_.state.dealNumber), static_cast<int>(game::kFirstDealNumber),
        static_cast<int>(game::kLastDealNumber), 1, &ok);
    if (ok)
        Dispatch([&] { form_.StartDeal(static_cast<game::DealNumber>(number)); });
}

void MainWindow::OnTableKey(ui::TableKey key) {
    switch (key) {
    case ui::TableKey::Hint:
        return Dispatch([this] { form_.N8Click(); });
    case ui::TableKey::Deal:
        return Dispatch([this] { form_.N7Click(); });
    case ui::TableKey::Partner:
        return Dispatch([this] { form_.PartnerKey(); });
    case ui::TableKey::NextTakeable:
        return Dispatch([this] { form_.TakeableKey(game::Direction::Forward); });
    case ui::TableKey::PreviousTakeable:
        return Dispatch([this] { form_.TakeableKey(game::Direction::Backward); });
    case ui::TableKey::ReadRow:
        return Dispatch([this] { form_.ReadRow(); });
    case ui::TableKey::ReadTable:
        return Dispatch([this] { form_.ReadTable(); });
    case ui::TableKey::WinningMove:
        return AskWinningMove();
    }
}

template <class Work> void MainWindow::Solve(Work work) {
    if (solving_)
        return;
    solving_ = true;
    solver_ = std::jthread([this, work] {
        auto answer = work();
        QMetaObject::invokeMethod(
            this,
            [this, answer] {
                solving_ = false;
                answer();
            },
            Qt::QueuedConnection);
    });
}

solver::SolveLimits MainWindow::SolverLimits(std::chrono::milliseconds budget) const {
    solver::SolveLimits limits;
    limits.deadline = std::chrono::steady_clock::now() + budget;
    limits.cancel = &cancelSolving_;
    return limits;
}

void MainWindow::AskCanStillWin() {
    // While the panel shows, no game is on the table to ask about.
    if (form_.Panel1.Visible)
        return;
    Solve([this, position = form_.state] {
        const solver::Verdict verdict =
            solver::Solve(position, SolverLimits(std::chrono::milliseconds(200))).verdict;
        return [this, verdict] {
            dialogs_.ShowMessage(
                i18n::Tr(verdict == solver::Verdict::Winnable      ? ui::message::kCanStillWin
                         : verdict == solver::Verdict::NotWinnable ? ui::message::kCannotWin
                                                                   : ui::message::kDoNotKnow));
        };
    });
}

void MainWindow::AskWinningMove() {
    // With no card on the table, as on the panel, there is nothing to solve.
    if (form_.state.TableCount() == 0) {
        const solver::WinningMove none{solver::Verdict::Winnable, std::nullopt, false};
        Dispatch([&] { form_.ShowWinningMove(form_.state, none); });
        return;
    }
    Solve([this, position = form_.state] {
        // A pair may cost a solve of its own; half a second in all.
        const solver::WinningMove move =
            solver::FindWinningMove(position, SolverLimits(std::chrono::milliseconds(500)));
        return [this, position, move] {
            bool shown = false;
            Dispatch([&] { shown = form_.ShowWinningMove(position, move); });
            // The game moved on while the solver worked: asked again, of the game as it is.
            if (!shown)
                AskWinningMove();
        };
    });
}

MainWindow::~MainWindow() {
    cancelSolving_ = true;
}

void MainWindow::ShowRecord() {
    // The games that ended a moment ago are in the record it shows.
    disk_.Drain();
    RecordDialog dialog(*files_, form_.state.dealNumber, this);
    dialog.exec();
    TellWarnings();
}

void MainWindow::ShowHowToPlay() {
    if (!howToPlay_)
        howToPlay_ = new HowToPlayWindow(this);
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}

void MainWindow::ShowAbout() {
    shell::ShowAbout(this, files_->Directory());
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
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            static_cast<KeyboardMenuBar*>(menuBar())->Enter();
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
