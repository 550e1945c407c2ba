// A thin owner of one SQLite connection and its statements, each failure turned into a
// Trouble with its reason.
#pragma once

#include "store/Trouble.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// The longest any call waits on another window's transaction.
constexpr int kBusyTimeoutMs = 1000;

class Statement;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (or creates) the file, never through a link, durable at every commit.
    Trouble Open(const std::string& path);
    // Opens the file of a disk that cannot be written, to read what it holds as it is.
    Trouble OpenUnwritable(const std::string& path);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Runs statements without results.
    Trouble Execute(const char* sql);
    Statement Prepare(const char* sql);
    // The trouble of the last call that failed on this connection, from its result code.
    Trouble TroubleOf(int code) const;

private:
    friend class Statement;
    sqlite3* db_ = nullptr;
};

// One prepared statement: bind, step, read columns.
class Statement {
public:
    Statement(Database& database, sqlite3_stmt* statement, int code)
        : database_(&database), statement_(statement), code_(code) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;

    Statement& Bind(int at, std::int64_t value);
    Statement& Bind(int at, std::string_view text);
    Statement& BindNull(int at);
    // True while there is a row to read; false at the end or on failure (see Failure).
    bool Step();
    // Steps a statement without rows; its trouble, if any.
    Trouble Run();
    // Ready to be bound and run again.
    void Reset();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;
    Trouble Failure() const;

private:
    Database* database_;
    sqlite3_stmt* statement_;
    int code_;
};

} // namespace store
