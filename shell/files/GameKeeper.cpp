// The order of the store's work on the disk's thread, and its answers on the window's.
#include "shell/files/GameKeeper.h"

#include "shell/files/NoticeText.h"
#include "solver/Solver.h"
#include "store/StateFolder.h"

#include <QDateTime>
#include <QFile>

namespace shell {

GameKeeper::GameKeeper(std::string folder, std::function<void(const QString&)> tell)
    : tell_(std::move(tell)), folder_(folder.empty() ? store::DefaultFolder() : std::move(folder)) {
    disk_.Run([this] {
        store_ = std::make_unique<store::Store>(folder_);
        keepsTheGame_ = store_->KeepsTheGame();
        CollectNotices();
    });
}

GameKeeper::~GameKeeper() {
    disk_.Run([this] { store_.reset(); });
    disk_.Drain();
}

QString GameKeeper::Directory() const {
    return QFile::decodeName(QByteArray::fromStdString(folder_));
}

std::optional<saved::SavedGame> GameKeeper::KeptGame() {
    // Before the window shows: what it starts on.
    std::optional<saved::SavedGame> kept;
    disk_.Run([this, &kept] {
        kept = store_->KeptGame();
        CollectNotices();
    });
    disk_.Drain();
    return kept;
}

void GameKeeper::Keep(std::optional<saved::SavedGame> inProgress) {
    if (queuedGame_ == inProgress)
        return;
    queuedGame_ = inProgress;
    disk_.RunNewest([this, inProgress = std::move(inProgress)] {
        const bool kept = store_->Keep(inProgress);
        keepsTheGame_ = store_->KeepsTheGame();
        if (kept)
            toldCannotKeep_ = false;
        CollectNotices();
    });
}

void GameKeeper::RecordEnded(const record::EndedGame& ended, saved::SavedGame keptAfter) {
    queuedGame_ = keptAfter;
    record::FinishedGame finished = ended.finished;
    finished.when = QDateTime::currentDateTimeUtc()
                        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"))
                        .toStdString();
    disk_.Run([this, ended, finished, keptAfter = std::move(keptAfter)]() mutable {
        if (!finished.won) {
            // Up to a fifth of a second, and a table of some megabytes given back after.
            finished.couldWin = record::CouldWinFromStart(ended);
            solver::ReleaseSearchMemory();
        }
        store_->Record(finished, ended.identity, keptAfter);
        keepsTheGame_ = store_->KeepsTheGame();
        CollectNotices();
    });
}

void GameKeeper::AskFigures(std::function<void(std::optional<store::RecordReading>)> answer) {
    disk_.Run([this, answer = std::move(answer)] {
        std::optional<store::RecordReading> figures = store_->Figures();
        CollectNotices();
        OnWindowThread([answer, figures] { answer(figures); });
    });
}

void GameKeeper::ClearRecord(std::function<void(std::optional<QString>)> answer) {
    disk_.Run([this, answer = std::move(answer)] {
        std::optional<QString> why;
        if (const auto trouble = store_->Clear())
            why = QString::fromStdString(trouble->reason);
        CollectNotices();
        OnWindowThread([answer, why] { answer(why); });
    });
}

void GameKeeper::OnWindowThread(std::function<void()> answer) {
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}

void GameKeeper::CollectNotices() {
    QString words;
    for (const store::Notice& notice : store_->TakeNotices()) {
        // A game that cannot be kept is told once until it can be again; every game that
        // could not be recorded is told.
        if (notice.kind == store::Notice::Kind::CannotKeep && std::exchange(toldCannotKeep_, true))
            continue;
        words += (words.isEmpty() ? QString() : QStringLiteral("\n")) + NoticeText(notice);
    }
    if (words.isEmpty())
        return;
    {
        std::lock_guard lock(warningMutex_);
        warning_ += (warning_.isEmpty() ? QString() : QStringLiteral("\n")) + words;
    }
    OnWindowThread([this] { TellWarnings(); });
}

void GameKeeper::TellWarnings() {
    // After the event, so that no handler is held up half-way by the message.
    {
        std::lock_guard lock(warningMutex_);
        if (warningQueued_ || warning_.isEmpty())
            return;
        warningQueued_ = true;
    }
    OnWindowThread([this] {
        QString warning;
        {
            std::lock_guard lock(warningMutex_);
            warningQueued_ = false;
            warning = std::exchange(warning_, {});
        }
        if (!warning.isEmpty())
            tell_(warning);
    });
}

} // namespace shell
