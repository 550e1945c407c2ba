// The files of earlier versions, taken into the database once.
#include "record/GameRecord.h"
#include "store/OldFiles.h"
#include "store/Rows.h"
#include "store/Store.h"

namespace store {

namespace {

// The history of an earlier version: some ten million games.
constexpr std::size_t kOldHistoryMaxBytes = std::size_t{1} << 30;

} // namespace

// Reading the mark, inserting the rows and setting the mark all happen in one transaction, so a
// failure leaves no mark and a later call starts over with the old files still in place.
void Store::ImportOldFiles() {
    bool imported = false;
    const Trouble trouble = Transaction([&]() -> Trouble {
        Statement done = database_.Prepare("SELECT value FROM meta WHERE key = 'imported'");
        // The row's presence alone is the mark; its value is not looked at. Returning here leaves
        // `imported` false, so no file is moved either.
        if (done.Step())
            return {};
        // Step is false both for no row and for a failed read; without this check a failure would
        // pass for "not yet imported".
        if (Trouble failed = done.Failure())
            return failed;
        const OldFile game = ReadOldFile(folder_, kOldGameName, saved::kSavedGameMaxBytes);
        const OldFile history = ReadOldFile(folder_, kOldHistoryName, kOldHistoryMaxBytes);
        // A disk that fails now may not later: nothing is taken until both can be read.
        for (const OldFile* file : {&game, &history})
            if (file->state == OldFile::State::Failed)
                return {TroubleKind::Failing, file->reason};
        // A file that came back Bad is put into the same variant as one that does not decode, so
        // both end in one notice. Neither stops the import.
        if (game.state == OldFile::State::Read || game.state == OldFile::State::Bad) {
            auto decoded = game.state == OldFile::State::Read
                               ? saved::DecodeSavedGame(game.contents)
                               : std::variant<saved::SavedGame, saved::DecodeError>(
                                     saved::DecodeError{game.reason});
            if (auto* kept = std::get_if<saved::SavedGame>(&decoded)) {
                // A fresh identity lets Record find this game's row again if its end is recorded
                // twice.
                kept->identity = record::NewGameIdentity();
                if (Trouble failed =
                        database_.Prepare("INSERT OR IGNORE INTO kept VALUES (1, ?, ?)")
                            .Bind(1, AsRow(kept->identity))
                            .Bind(2, saved::EncodeSavedGame(*kept))
                            .Run())
                    return failed;
            } else {
                Tell(Notice::Kind::OldFileUnread, std::get<saved::DecodeError>(decoded).problem,
                     folder_ + "/" + kOldGameName);
            }
        }
        if (history.state == OldFile::State::Bad)
            Tell(Notice::Kind::OldFileUnread, history.reason, folder_ + "/" + kOldHistoryName);
        if (history.state == OldFile::State::Read) {
            const record::HistoryReading reading = record::ReadHistory(history.contents);
            Statement insert = database_.Prepare(
                "INSERT INTO games (ended, game, deal, pairs, won, could_win, demo, "
                "winnable_only) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            // No identity is given to these rows, so Record's lookup by identity never matches
            // them.
            for (const record::FinishedGame& finished : reading.games) {
                BindGame(insert, 1, finished);
                if (Trouble failed = insert.Run())
                    return failed;
                insert.Reset();
            }
            // Figures takes a missing row as zero, so only a positive count is stored.
            if (reading.unreadLines > 0)
                if (Trouble failed = database_
                                         .Prepare("INSERT OR REPLACE INTO meta VALUES "
                                                  "('unread-lines', ?)")
                                         .Bind(1, std::int64_t{reading.unreadLines})
                                         .Run())
                    return failed;
            if (Trouble failed = Recount())
                return failed;
        }
        // Bad counts as present: a missing game and a Bad history still give true, and both names
        // go to MoveImported.
        imported =
            game.state != OldFile::State::Missing || history.state != OldFile::State::Missing;
        // Set even when neither file was found, so later calls stop at the first query.
        return database_.Prepare("INSERT INTO meta VALUES ('imported', 1)").Run();
    });
    if (trouble) {
        Tell(Notice::Kind::OldFileUnread, trouble.reason, folder_);
        return;
    }
    // Only after the transaction succeeded: files moved earlier would be gone from their place
    // while a rollback took their rows away.
    if (imported) {
        MoveImported(folder_, kOldGameName);
        MoveImported(folder_, kOldHistoryName);
    }
}

} // namespace store
