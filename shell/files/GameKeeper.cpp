// The order of the writes that keep a game and count it once.
#include "shell/files/GameKeeper.h"

#include "solver/Solver.h"

#include <QDateTime>

namespace shell {

GameKeeper::GameKeeper(const QString& stateDirectory, std::function<void(const QString&)> tell)
    : tell_(std::move(tell)), files_(std::make_unique<GameFiles>(stateDirectory)) {}

std::optional<saved::SavedGame> GameKeeper::KeptGame() {
    std::optional<saved::SavedGame> kept =
        files_->KeepsTheGame() ? files_->LoadGame() : std::nullopt;
    if (kept && kept->kiroku.size() >= saved::kWonRecordDigits)
        kept.reset();
    return kept;
}

void GameKeeper::Keep(std::optional<saved::SavedGame> inProgress) {
    if (queuedGame_ == inProgress)
        return;
    queuedGame_ = inProgress;
    disk_.RunNewest([this, inProgress = std::move(inProgress)] {
        files_->KeepGame(inProgress);
        TellWarningsFromDisk();
    });
}

void GameKeeper::RecordEnded(const record::EndedGame& ended, saved::SavedGame counted) {
    Keep(std::move(counted));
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

void GameKeeper::TellWarningsFromDisk() {
    if (files_->HasWarning())
        QMetaObject::invokeMethod(
            this, [this] { TellWarnings(); }, Qt::QueuedConnection);
}

void GameKeeper::TellWarnings() {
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
                tell_(warning);
        },
        Qt::QueuedConnection);
}

} // namespace shell
