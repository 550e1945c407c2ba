// The files of earlier versions in the state folder (`game`, `history`), read once with the
// rules they were always read with, then moved aside as *.imported so that they are never
// taken twice.
#pragma once

#include "record/GameHistory.h"
#include "saved/SavedGame.h"

#include <optional>
#include <string>
#include <variant>

namespace store {

constexpr char kOldGameName[] = "game";
constexpr char kOldHistoryName[] = "history";

// What reading one old file found.
struct OldFile {
    enum class State { Missing, Read, Bad, Failed };
    State state = State::Missing;
    std::string contents;
    std::string reason; // for Bad (the file is not one of ours) and Failed (the system's error)
};

// Reads a regular file of the folder, never through a link, refusing one over `cap` bytes.
OldFile ReadOldFile(const std::string& folder, const char* name, std::size_t cap);

// Renames NAME to NAME.imported (or NAME.imported-2, ...), never over another file.
void MoveImported(const std::string& folder, const char* name);

} // namespace store
