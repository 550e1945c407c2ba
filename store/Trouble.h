// What went wrong with the store, sorted by what the program does about it: a broken database
// is moved aside; every other trouble leaves the data where it is for the next try.
#pragma once

#include <string>

namespace store {

enum class TroubleKind {
    None,
    Broken,  // SQLite says the file is corrupt or not a database
    Busy,    // another window held the database past the busy timeout
    Full,    // the disk or the quota took nothing more
    Failing, // the system refused: EIO, EMFILE, a read-only disk and the like
    Refused, // the state folder is not the player's own, or others may write it
};

struct Trouble {
    TroubleKind kind = TroubleKind::None;
    // Words for the player: the system's own (strerror) when it gave a reason, else SQLite's.
    std::string reason;
    explicit operator bool() const { return kind != TroubleKind::None; }
};

} // namespace store
