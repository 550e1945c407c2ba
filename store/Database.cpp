// SQLite's C API behind the store's own few calls.
#include "store/Database.h"

#include <cctype>
#include <cstring>
#include <sqlite3.h>

namespace store {

// Holds one SQLite connection and turns its result codes into Trouble values. A Statement carries
// the last result code along with the prepared statement, so a chain of binds and steps can be
// written without a check after each and asked once, through Failure, what went wrong. A failed
// prepare or bind turns the binds and steps after it into no-ops. A Statement points back to its
// Database to word its trouble, so the Database must outlive that question. Closing uses
// sqlite3_close_v2, which puts off the real close until the last unfinalized statement is gone.
Database::~Database() {
    Close();
}

void Database::Close() {
    if (db_)
        sqlite3_close_v2(db_);
    // Cleared so that a second Close does nothing and IsOpen answers no.
    db_ = nullptr;
}

Trouble Database::TroubleOf(int code) const {
    // Extended codes keep the primary one in their low byte: SQLITE_BUSY_SNAPSHOT, 517, gives 517
    // & 0xff = 5, SQLITE_BUSY.
    const int primary = code & 0xff;
    if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE)
        return {};
    Trouble trouble;
    switch (primary) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        trouble.kind = TroubleKind::Broken;
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        trouble.kind = TroubleKind::Busy;
        break;
    case SQLITE_FULL:
        trouble.kind = TroubleKind::Full;
        break;
    default:
        trouble.kind = TroubleKind::Failing;
        break;
    }
    // The system's message says more than SQLite's general one, but a busy or damaged file is no
    // system error, and an errno left by an earlier call would mislead there.
    const int system = db_ ? sqlite3_system_errno(db_) : 0;
    trouble.reason = system != 0 && primary != SQLITE_BUSY && primary != SQLITE_CORRUPT &&
                             primary != SQLITE_NOTADB
                         ? std::strerror(system)
                         : sqlite3_errstr(code);
    return trouble;
}

// If the file cannot be opened, the handle is closed again; if only the settings at the end fail,
// the connection stays open for the caller to close.
Trouble Database::Open(const std::string& path) {
    Close();
    const int code = sqlite3_open_v2(path.c_str(), &db_,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                         SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX,
                                     nullptr);
    if (code != SQLITE_OK) {
        // Taken before Close, because TroubleOf asks the handle for the system's error; a failed
        // open usually leaves a handle that still has to be closed.
        const Trouble trouble = TroubleOf(code);
        Close();
        return trouble;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL lets a second window read while the first writes; FULL syncs the log at every
    // commit, so a committed move survives a power cut.
    if (Trouble trouble = Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"))
        return trouble;
    return {};
}

Trouble Database::OpenUnwritable(const std::string& path) {
    Close();
    // Every byte but the plainest written as %XX, so that the path is taken as it is.
    std::string uri = "file:";
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : path) {
        // Unsigned, because isalnum is undefined for negative values and the shift needs 0..255:
        // byte 0xE3 gives digits 14 and 3, "%E3". A '?' becomes "%3F" and so cannot start the
        // query part.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.')
            uri += c;
        else
            uri += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
    // Nothing can change it: SQLite takes no lock and needs no index beside it.
    uri += "?immutable=1";
    const int code = sqlite3_open_v2(uri.c_str(), &db_,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW |
                                         SQLITE_OPEN_NOMUTEX,
                                     nullptr);
    if (code != SQLITE_OK) {
        const Trouble trouble = TroubleOf(code);
        Close();
        return trouble;
    }
    sqlite3_extended_result_codes(db_, 1);
    return {};
}

// sqlite3_exec stops at the first statement that fails, so a BEGIN before it stays open until the
// caller rolls back.
Trouble Database::Execute(const char* sql) {
    return TroubleOf(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

// A failure is not reported here: the code travels in the Statement and comes out of its Run or
// Failure.
Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    return Statement(*this, statement, code);
}

Statement::~Statement() {
    if (statement_)
        sqlite3_finalize(statement_);
}

Statement::Statement(Statement&& other) noexcept
    : database_(other.database_), statement_(other.statement_), code_(other.code_) {
    // Emptied so that one of the two objects alone finalizes the statement.
    other.statement_ = nullptr;
}

Statement& Statement::Bind(int at, std::int64_t value) {
    // The first failure is kept, not overwritten by a later bind. After a Step the code is no
    // longer SQLITE_OK either, so new values need a Reset first.
    if (statement_ && code_ == SQLITE_OK)
        code_ = sqlite3_bind_int64(statement_, at, value);
    return *this;
}

Statement& Statement::Bind(int at, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the text during the call, so the view may point into a
    // temporary.
    if (statement_ && code_ == SQLITE_OK)
        code_ = sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindNull(int at) {
    if (statement_ && code_ == SQLITE_OK)
        code_ = sqlite3_bind_null(statement_, at);
    return *this;
}

bool Statement::Step() {
    // Stops after the end or an error: stepping again after SQLITE_DONE would start the statement
    // over and repeat its write.
    if (!statement_ || (code_ != SQLITE_OK && code_ != SQLITE_ROW))
        return false;
    code_ = sqlite3_step(statement_);
    return code_ == SQLITE_ROW;
}

Trouble Statement::Run() {
    while (Step()) {
    }
    return Failure();
}

void Statement::Reset() {
    if (!statement_)
        return;
    // The reset returns the last step's error once more; it is dropped, so ask Failure before
    // calling this. Bindings survive a reset and are cleared separately.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    code_ = SQLITE_OK;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::Text(int column) const {
    // Asked before the byte count, since this call may convert the value to UTF-8 and change its
    // length. A NULL column gives an empty string.
    const auto* text = sqlite3_column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

// ROW and DONE count as no trouble, so this tells a Step that ended from one that failed.
Trouble Statement::Failure() const {
    return database_->TroubleOf(code_);
}

} // namespace store
