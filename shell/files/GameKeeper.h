// Keeps the game in progress and the record of ended games in the store, every call of it on
// the disk's own thread in the order given, so that the window never waits on the database;
// what the store could not do is told to the player on the window's thread.
#pragma once

#include "record/GameRecord.h"
#include "saved/SavedGame.h"
#include "shell/files/DiskQueue.h"
#include "store/Store.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace shell {

class GameKeeper : public QObject {
public:
    // `folder` is the state folder as the system names it, bytes as they are (empty: the XDG
    // default). `tell` shows a warning to the player; it is called on the window's thread,
    // after the event that caused it.
    GameKeeper(std::string folder, std::function<void(const QString&)> tell);
    // Finishes every write given, then lets another window keep the game.
    ~GameKeeper() override;

    // The state folder, for the player's eyes.
    QString Directory() const;
    DiskQueue& Disk() { return disk_; }

    // The game kept at the last close, unless it was won: what the window starts on. Asked
    // once, at the start, before the window shows.
    std::optional<saved::SavedGame> KeptGame();
    // Whether this window keeps its game to resume; a second window's is not kept.
    bool KeepsTheGame() const { return keepsTheGame_; }
    // Has the game in progress (none: nothing to resume) kept, unless it is what was kept last.
    void Keep(std::optional<saved::SavedGame> inProgress);
    // A game has ended: its row in the record and the kept game after it (counted) in one
    // transaction. A lost game's row says whether its deal could have been won, which the
    // disk's thread works out first.
    void RecordEnded(const record::EndedGame& ended, saved::SavedGame keptAfter);
    // The record's figures, answered on the window's thread once the disk's thread has read
    // them (after every game given to it before); nothing when they cannot be read.
    void AskFigures(std::function<void(std::optional<store::RecordReading>)> answer);
    // Starts the record afresh; answered with the reason it could not, or nothing.
    void ClearRecord(std::function<void(std::optional<QString>)> answer);
    // Tells the player, once each, what the store could not do.
    void TellWarnings();

private:
    // On the disk's thread: the store's notices, worded for the player.
    void CollectNotices();
    // Runs `answer` on the window's thread.
    void OnWindowThread(std::function<void()> answer);

    std::function<void(const QString&)> tell_;
    std::string folder_;
    // Used on the disk's thread alone, from its opening to its end.
    std::unique_ptr<store::Store> store_;
    std::atomic<bool> keepsTheGame_ = false;
    // The game as last handed to the disk's thread, so that a change that ends where it began
    // queues nothing.
    std::optional<std::optional<saved::SavedGame>> queuedGame_;
    bool toldCannotKeep_ = false;
    std::mutex warningMutex_;
    QString warning_;
    bool warningQueued_ = false;
    // After the store, so that it finishes its work before the store closes.
    DiskQueue disk_;
};

} // namespace shell
