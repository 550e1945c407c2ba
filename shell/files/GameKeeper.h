// Keeps the game in progress and the record of ended games, every write on the files' own
// thread in the order given, and tells the player, on the window's thread, of a file that could
// not be read or written.
#pragma once

#include "record/GameRecord.h"
#include "saved/SavedGame.h"
#include "shell/files/DiskQueue.h"
#include "shell/files/GameFiles.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace shell {

class GameKeeper : public QObject {
public:
    // `tell` shows a warning to the player; it is called on the window's thread, after the
    // event that caused it.
    GameKeeper(const QString& stateDirectory, std::function<void(const QString&)> tell);

    GameFiles& Files() { return *files_; }
    DiskQueue& Disk() { return disk_; }

    // The game kept at the last close, unless it was won: what the window starts on.
    std::optional<saved::SavedGame> KeptGame();
    // Has the game in progress (none: nothing to resume) written, unless it is what was
    // written last.
    void Keep(std::optional<saved::SavedGame> inProgress);
    // A game has ended: its file says it is counted first, then its line joins the history,
    // so that no kill can count it twice. A lost game's line says whether its deal could have
    // been won, which the files' thread works out.
    void RecordEnded(const record::EndedGame& ended, saved::SavedGame counted);
    // Tells the player, once, of a file that could not be read or written.
    void TellWarnings();

private:
    // The same, asked on the disk's thread: told on the window's.
    void TellWarningsFromDisk();

    std::function<void(const QString&)> tell_;
    std::unique_ptr<GameFiles> files_;
    // The game as last handed to the disk's thread, so that a change that ends where it began
    // queues nothing.
    std::optional<std::optional<saved::SavedGame>> queuedGame_;
    bool warningQueued_ = false;
    // After the files, so that it finishes its writes before they close.
    DiskQueue disk_;
};

} // namespace shell
