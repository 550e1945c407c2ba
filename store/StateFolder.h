// Where the game's state lives and whether it may be used: $XDG_STATE_HOME/tamore, the folders
// made on the way only the player's, and a folder that is not the player's own, or that others
// may write, refused. Paths are bytes as the system gives them, never recoded.
#pragma once

#include <string>

namespace store {

// $XDG_STATE_HOME/tamore when it is absolute, else ~/.local/state/tamore, the home taken from
// HOME or, without it, from the password database.
std::string DefaultFolder();

enum class FolderState {
    Ready,   // a folder of the player's that nobody else may write
    Refused, // not the player's own, writable by others, or not a folder (a link, a file)
    Failed,  // could not be made or looked at; `error` says why
};

struct FolderCheck {
    FolderState state = FolderState::Failed;
    int error = 0; // errno, for Failed
};

// Makes the folder and any missing folder above it, each 0700 whatever the umask, and checks
// the folder itself without following a link.
FolderCheck PrepareFolder(const std::string& folder);

} // namespace store
