#include "tools/server/Database.h"

#include <stdexcept>

namespace localserver {

namespace {

// IF NOT EXISTS lets this run at each start without touching stored rows, but a column added here
// does not reach a table that already exists. The UNIQUE columns that allow NULL can hold it in
// many rows, whereas an empty string would fit in one row only. The user_id columns of storage and
// email_codes have no foreign key, so deleting a user does not cascade to them.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY,
  username TEXT NOT NULL UNIQUE,
  display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '',
  avatar_id TEXT NOT NULL DEFAULT '',
  frame_id TEXT NOT NULL DEFAULT '',
  country_code TEXT NOT NULL DEFAULT '',
  badge_ids TEXT NOT NULL DEFAULT '[]',
  badge TEXT,
  email TEXT UNIQUE,
  password TEXT,
  apple_id TEXT UNIQUE,
  google_id TEXT UNIQUE,
  facebook_id TEXT UNIQUE,
  utc_offset INTEGER NOT NULL DEFAULT 0,
  create_time INTEGER NOT NULL,
  update_time INTEGER NOT NULL,
  last_active INTEGER NOT NULL DEFAULT 0,
  disable_time INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS user_devices (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS user_devices_user ON user_devices(user_id);
CREATE TABLE IF NOT EXISTS user_corvane_ids (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS user_corvane_ids_user ON user_corvane_ids(user_id);
CREATE TABLE IF NOT EXISTS client_attributes (
  user_id TEXT PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
  platform TEXT NOT NULL DEFAULT '',
  platform_updated INTEGER NOT NULL DEFAULT 0,
  version TEXT NOT NULL DEFAULT '',
  version_updated INTEGER NOT NULL DEFAULT 0,
  install_source TEXT NOT NULL DEFAULT '',
  install_source_updated INTEGER NOT NULL DEFAULT 0,
  install_source_history TEXT NOT NULL DEFAULT '{}'
);
CREATE TABLE IF NOT EXISTS storage (
  collection TEXT NOT NULL,
  key TEXT NOT NULL,
  user_id TEXT NOT NULL,
  value TEXT NOT NULL,
  version TEXT NOT NULL,
  permission_read INTEGER NOT NULL DEFAULT 1,
  permission_write INTEGER NOT NULL DEFAULT 1,
  create_time INTEGER NOT NULL,
  update_time INTEGER NOT NULL,
  PRIMARY KEY (collection, key, user_id)
);
CREATE INDEX IF NOT EXISTS storage_user ON storage(user_id);
CREATE TABLE IF NOT EXISTS leaderboards (
  id TEXT PRIMARY KEY,
  operator INTEGER NOT NULL,
  title TEXT NOT NULL DEFAULT '',
  create_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS leaderboard_records (
  leaderboard_id TEXT NOT NULL REFERENCES leaderboards(id) ON DELETE CASCADE,
  owner_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  score INTEGER NOT NULL,
  num_score INTEGER NOT NULL DEFAULT 1,
  create_time INTEGER NOT NULL,
  update_time INTEGER NOT NULL,
  PRIMARY KEY (leaderboard_id, owner_id)
);
CREATE INDEX IF NOT EXISTS leaderboard_records_rank
  ON leaderboard_records(leaderboard_id, score DESC, update_time, owner_id);
CREATE TABLE IF NOT EXISTS friends (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  friend_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  state INTEGER NOT NULL,
  create_time INTEGER NOT NULL,
  PRIMARY KEY (user_id, friend_id)
);
CREATE TABLE IF NOT EXISTS tuning_configs (
  config_id TEXT PRIMARY KEY,
  config_json TEXT NOT NULL,
  update_time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS email_codes (
  email TEXT NOT NULL,
  purpose TEXT NOT NULL,
  user_id TEXT NOT NULL,
  code_hash TEXT NOT NULL,
  create_account INTEGER NOT NULL,
  expires INTEGER NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (email, purpose, user_id)
);
CREATE TABLE IF NOT EXISTS revoked_tokens (
  token_id TEXT PRIMARY KEY,
  expires INTEGER NOT NULL
);
)SQL";

}  // namespace

// The size is passed along, so the SQL need not end in a zero byte. When Fail throws here the
// destructor does not run, but nothing is leaked, since a failed prepare leaves stmt_ null.
Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_,
                           nullptr) != SQLITE_OK) {
        db.Fail("prepare");
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's string may be gone
// by the time of Step. Parameter indexes start at 1.
Statement& Statement::Bind(int index, std::string_view value) {
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        db_.Fail("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_.Fail("bind");
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) db_.Fail("bind");
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& value) {
    return value ? Bind(index, *value) : BindNull(index);
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Any other result, such as a broken constraint or a lock that outlasted the busy timeout,
    // throws; Fail is noreturn, so no return value is needed.
    db_.Fail("step");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::Text(int column) const {
    // The text is fetched before its size, because fetching may convert the value and the size
    // must be that of the converted text. NULL becomes an empty string here; OptionalText keeps
    // the two apart.
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::optional<std::string> Statement::OptionalText(int column) const {
    // The type is asked for before the text, as SQLite leaves a column's type undefined once the
    // value has been converted.
    if (IsNull(column)) return std::nullopt;
    return Text(column);
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite normally returns a handle even when opening fails, and the message belongs to it,
        // so the text is copied before closing. The close has to happen here because a throwing
        // constructor gets no destructor call.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open database: " + message);
    }
    // A lock held by another connection is waited for up to 5 seconds before a call fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // SQLite sets this per connection and normally leaves it off; without it the ON DELETE CASCADE
    // clauses of the schema would do nothing.
    Exec("PRAGMA foreign_keys = ON;");
    // With a write-ahead log, readers on other connections can go on during a write. An in-memory
    // database keeps its own journal mode without reporting an error.
    Exec("PRAGMA journal_mode = WAL;");
    CreateSchema();
}

Database::~Database() { sqlite3_close(db_); }

void Database::CreateSchema() { Exec(kSchema); }

void Database::Exec(std::string_view sql) {
    // sqlite3_exec needs a zero-terminated text, which a string_view does not promise.
    std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("database error: " + message);
    }
}

// Counts the rows of the latest INSERT, UPDATE or DELETE, without those removed by a cascade, so
// read it before running another such statement.
std::int64_t Database::Changes() const { return sqlite3_changes(db_); }

void Database::Fail(const char* what) const {
    throw std::runtime_error(std::string("database ") + what + " failed: " + sqlite3_errmsg(db_));
}

// IMMEDIATE takes the write lock at the start, so a clash with another writer shows up here and
// not halfway through the batch. SQLite refuses a BEGIN inside a transaction, so these objects
// cannot be nested.
Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE;"); }

Transaction::~Transaction() {
    if (!done_) {
        try {
            // ROLLBACK can fail when SQLite has already rolled back by itself after an error. The
            // exception stops here because one leaving a destructor would end the process.
            db_.Exec("ROLLBACK;");
        } catch (const std::exception&) {
        }
    }
}

void Transaction::Commit() {
    db_.Exec("COMMIT;");
    // Set only once COMMIT has succeeded, so a commit that throws is still rolled back by the
    // destructor.
    done_ = true;
}

}  // namespace localserver
