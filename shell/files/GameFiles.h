// The program's own files under the XDG state directory: the game in progress and the history
// of finished games. Every file is read as untrusted input; every write is atomic, so a reader
// never sees half a file; a file that cannot be read is moved aside, never overwritten. Files
// are opened by name within the folder and never through a symbolic link, so nothing written
// leaves the folder. Safe to use from two threads: each call takes the files in turn.
#pragma once

#include "record/GameHistory.h"
#include "saved/SavedGame.h"

#include <QString>
#include <mutex>
#include <optional>

namespace shell {

class GameFiles {
public:
    // $XDG_STATE_HOME/tamore, or ~/.local/state/tamore when it is unset, empty or relative.
    static QString DefaultDirectory();

    // Takes the lock, and with it removes what a write cut short by a kill left behind.
    explicit GameFiles(QString directory);
    ~GameFiles();
    GameFiles(const GameFiles&) = delete;
    GameFiles& operator=(const GameFiles&) = delete;

    const QString& Directory() const { return directory_; }
    QString GamePath() const;
    QString HistoryPath() const;

    // Whether this window keeps the game in progress: the first window of the game takes the
    // lock and keeps it for its life; a second one plays without keeping its game.
    bool KeepsTheGame() const { return keepsTheGame_; }

    // The saved game, checked; nothing when there is none or it cannot be read (then it is moved
    // aside and a warning waits).
    std::optional<saved::SavedGame> LoadGame();
    // Writes the game in progress when it changed since the last write; with nothing in
    // progress, removes the saved one. Failures leave a warning, once.
    void KeepGame(const std::optional<saved::SavedGame>& inProgress);

    // Appends one whole line; false (with a warning, once) when it cannot.
    bool AppendHistory(const record::FinishedGame& finished);
    // Every readable line of the history; lines that cannot be read are counted and kept.
    record::HistoryReading LoadHistory();
    // Moves the history aside under a dated name, so that the record starts empty; the reason
    // when it cannot, else nothing.
    std::optional<QString> ClearHistory();

    // What the player should be told, once each: a file moved aside, a file that cannot be
    // written. Empty when there is nothing new.
    QString TakeWarning();
    bool HasWarning() const;

private:
    enum class Read { Missing, Ok, Bad };
    // Reads at most `cap` bytes of a regular file in the folder; the reason in `problem` when
    // it is bad.
    Read ReadFile(const char* name, qint64 cap, QByteArray& contents, QString& problem);
    // Writes a whole new file beside the old one and renames it into its place; the reason in
    // `why` when it cannot.
    bool WriteWhole(const char* name, const std::string& text, QString& why);
    // Renames a bad file to NAME.bad-DATE; false when it cannot.
    bool MoveAside(const char* name, const QString& whatWasKept);
    // A name beside `name`, tagged and dated, that no file has.
    QByteArray AsideName(const char* name, const char* tag) const;
    // The folder, made when it is missing and opened again when it was removed while the
    // window lived; false when it cannot be.
    bool OpenDirectory();
    // Makes the folder's own list of names durable, after a rename or a removal.
    void SyncDirectory() const;
    // Removes game.new-* files that a kill between a write and its rename left.
    void RemoveLeftovers();
    void CannotWriteGame(const QString& why);
    void CannotWriteHistory(const QString& why);
    // The lock cannot be taken as this window's own: the game is neither read nor kept.
    void CannotKeepTheGame(const QString& lock, const QString& why);
    void Warn(const QString& text);

    QString directory_;
    int directoryFd_ = -1;
    int lockFd_ = -1;
    bool keepsTheGame_ = false;
    // Held through each call, disk waits included.
    std::mutex mutex_;
    // Held only to add or take a warning, so that the window asking for one never waits on
    // the disk behind mutex_.
    mutable std::mutex warningMutex_;
    // The game the file holds, as last written or read; it is not written again until the game
    // changes.
    std::optional<saved::SavedGame> written_;
    // A bad file that could not be moved aside is never overwritten.
    bool gameFileBlocked_ = false;
    // Each file's trouble is told once, and one never hides the other's.
    bool toldCannotWriteGame_ = false;
    bool toldCannotWriteHistory_ = false;
    QString warning_;
};

} // namespace shell
