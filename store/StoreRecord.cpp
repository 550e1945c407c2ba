// The record's rows and the figures the database keeps beside them, each end of a game one
// transaction.
#include "record/GameRecord.h"
#include "store/Rows.h"
#include "store/Store.h"

namespace store {

namespace {

// The figures' rows: each game's usual deals, then its winnable deals only, then the demo's
// games (in `played`).
constexpr int kFigureSlots = 6;

// The slot's parity picks the game and its half picks the group: slot 3 is winnableOnly[1], slot 5
// the demo's game 1. Demo games have only a count in `figures`, so for slots 4 and 5 the pointer
// leads to the caller's `demo`; it must outlive the pointer, and what is written there does not
// reach `figures` by itself.
record::GameFigures* FiguresOfSlot(record::RecordFigures& figures, int slot,
                                   record::GameFigures& demo) {
    const auto index = static_cast<std::size_t>(slot % 2);
    if (slot < 2)
        return &figures.usual[index];
    if (slot < 4)
        return &figures.winnableOnly[index];
    demo = {};
    demo.played = figures.demo[index];
    return &demo;
}

} // namespace

// A slot without a row stays at zero, so the empty table that Clear leaves reads as a fresh
// record.
Trouble Store::LoadFigures(record::RecordFigures& figures) {
    figures = {};
    Statement read = database_.Prepare(
        "SELECT slot, played, won, streak, longest_winning, longest_losing, lost_but_winnable "
        "FROM figures");
    while (read.Step()) {
        const std::int64_t slot = read.Integer(0);
        // Without this check a row with slot 6 would fall through to the demo's branch and
        // overwrite the count of slot 4.
        if (slot < 0 || slot >= kFigureSlots)
            continue;
        record::GameFigures demo;
        record::GameFigures* f = FiguresOfSlot(figures, static_cast<int>(slot), demo);
        *f = {static_cast<int>(read.Integer(1)), static_cast<int>(read.Integer(2)),
              static_cast<int>(read.Integer(3)), static_cast<int>(read.Integer(4)),
              static_cast<int>(read.Integer(5)), static_cast<int>(read.Integer(6))};
        // Here `f` points at the local `demo`, so the count has to be carried back by hand.
        if (slot >= 4)
            figures.demo[static_cast<std::size_t>(slot % 2)] = f->played;
    }
    return read.Failure();
}

Trouble Store::SaveFigures(const record::RecordFigures& figures) {
    // FiguresOfSlot hands out a pointer that can be written through, which a const argument does
    // not allow.
    record::RecordFigures copy = figures;
    Statement write =
        database_.Prepare("INSERT OR REPLACE INTO figures VALUES (?, ?, ?, ?, ?, ?, ?)");
    // All six rows are written each time, zeros included, so no row keeps an older figure. The
    // callers run this inside a transaction, which keeps the six rows in step with one another.
    for (int slot = 0; slot < kFigureSlots; ++slot) {
        record::GameFigures demo;
        const record::GameFigures& f = *FiguresOfSlot(copy, slot, demo);
        if (Trouble trouble = write.Bind(1, std::int64_t{slot})
                                  .Bind(2, f.played)
                                  .Bind(3, f.won)
                                  .Bind(4, f.streak)
                                  .Bind(5, f.longestWinning)
                                  .Bind(6, f.longestLosing)
                                  .Bind(7, f.lostButWinnable)
                                  .Run())
            return trouble;
        write.Reset();
    }
    return {};
}

// Rebuilds the figures from the uncleared rows alone, owing nothing to the stored ones. The row
// order matters because streaks depend on which game followed which; rows that do not read as a
// game are passed over.
Trouble Store::Recount() {
    record::RecordFigures figures;
    Statement rows = database_.Prepare(
        (std::string("SELECT ") + kGameColumns + " FROM games WHERE cleared = 0 ORDER BY row")
            .c_str());
    while (rows.Step())
        if (const auto finished = GameOfRow(rows, 0))
            record::AddToRecordFigures(figures, *finished);
    if (Trouble trouble = rows.Failure())
        return trouble;
    return SaveFigures(figures);
}

// A new game is inserted and added to the stored figures. A known identity has its row updated,
// and the figures are recounted only if something they rest on changed. Identity 0 is never looked
// up: it is stored as NULL, and each such call adds a row.
bool Store::Record(const record::FinishedGame& finished, std::uint64_t identity,
                   const std::optional<saved::SavedGame>& keptAfter) {
    bool keptWritten = false;
    const Trouble trouble = Transaction([&]() -> Trouble {
        bool replaced = false;
        bool recount = false;
        if (identity != 0) {
            Statement before = database_.Prepare(
                (std::string("SELECT ") + kGameColumns + ", cleared FROM games WHERE identity = ?")
                    .c_str());
            before.Bind(1, AsRow(identity));
            if (before.Step()) {
                replaced = true;
                const auto earlier = GameOfRow(before, 0);
                // A changed result cannot be added on top: a loss turned into a win may join two
                // streaks in the middle of the record. A change in only the end time, deal or
                // pairs leaves the figures alone. Column 8 is `cleared`, after the game's columns
                // 0 to 7; the update brings a cleared row back, so it must be counted again.
                recount = !earlier || earlier->won != finished.won ||
                          earlier->couldWin != finished.couldWin ||
                          earlier->game != finished.game || earlier->demo != finished.demo ||
                          earlier->winnableOnly != finished.winnableOnly || before.Integer(8) != 0;
            }
            if (Trouble failed = before.Failure())
                return failed;
        }
        // Both statements take the game as parameters 1 to 8 and the identity as 9, so the same
        // binding serves either.
        Statement write = database_.Prepare(
            replaced ? "UPDATE games SET ended = ?, game = ?, deal = ?, pairs = ?, won = ?, "
                       "could_win = ?, demo = ?, winnable_only = ?, cleared = 0 WHERE identity = ?"
                     : "INSERT INTO games (ended, game, deal, pairs, won, could_win, demo, "
                       "winnable_only, identity) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        BindGame(write, 1, finished);
        if (identity != 0)
            write.Bind(9, AsRow(identity));
        else
            write.BindNull(9);
        if (Trouble failed = write.Run())
            return failed;
        // After the write, because Recount reads the rows and must see this one as it now stands.
        if (recount) {
            if (Trouble failed = Recount())
                return failed;
        } else if (!replaced) {
            // One more game at the end: the figures move on by it alone.
            record::RecordFigures figures;
            if (Trouble failed = LoadFigures(figures))
                return failed;
            record::AddToRecordFigures(figures, finished);
            if (Trouble failed = SaveFigures(figures))
                return failed;
        }
        // The game's end and its kept game's counted mark stand or fall together.
        if (keeper_ && keptAfter && written_ != keptAfter) {
            Trouble failed;
            // False without trouble means this window no longer keeps the game: the ended game is
            // still recorded and only the keeping is skipped. With trouble the whole transaction
            // is given up.
            if (StillKeeper(failed)) {
                if (Trouble notKept = WriteKept(keptAfter))
                    return notKept;
                keptWritten = true;
            } else if (failed) {
                return failed;
            }
        }
        return {};
    });
    if (trouble) {
        // A folder that is not the player's was said to be so, once.
        if (!refused_)
            Tell(Notice::Kind::CannotRecord, trouble.reason, DatabasePath());
        return false;
    }
    // Only once the transaction has succeeded; set inside it, `written_` could name a game that
    // was rolled back, and the comparison above would then skip writing it.
    if (keptWritten)
        written_ = keptAfter;
    return true;
}

// Gives either the whole reading or nothing: trouble in either query discards both results.
std::optional<RecordReading> Store::Figures() {
    if (!StillThere())
        return std::nullopt;
    RecordReading result;
    const Trouble trouble = LoadFigures(result.figures);
    Statement unread = database_.Prepare("SELECT value FROM meta WHERE key = 'unread-lines'");
    if (unread.Step())
        result.unreadLines = static_cast<int>(std::max<std::int64_t>(0, unread.Integer(0)));
    if (trouble || unread.Failure())
        return std::nullopt;
    return result;
}

// The games are visited while the query is still running, so false can come after some have
// already been handed to `visit`.
bool Store::EachGame(const std::function<void(const record::FinishedGame&)>& visit) {
    if (!StillThere())
        return false;
    Statement rows = database_.Prepare(
        (std::string("SELECT ") + kGameColumns + " FROM games WHERE cleared = 0 ORDER BY row")
            .c_str());
    while (rows.Step())
        if (const auto finished = GameOfRow(rows, 0))
            visit(*finished);
    return !rows.Failure();
}

std::optional<Trouble> Store::Clear() {
    const Trouble trouble = Transaction([this]() -> Trouble {
        // The figures' rows are deleted, not zeroed, since LoadFigures reads missing rows as zero.
        // They go together with the marking, or the next Record would add its game to the old
        // totals.
        if (Trouble failed = database_.Execute("UPDATE games SET cleared = 1 WHERE cleared = 0; "
                                               "DELETE FROM figures; "
                                               "DELETE FROM meta WHERE key = 'unread-lines';"))
            return failed;
        return {};
    });
    if (trouble)
        return trouble;
    return std::nullopt;
}

} // namespace store
