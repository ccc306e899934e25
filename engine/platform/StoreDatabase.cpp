/*
 * Wraps one SQLite connection and turns its failures into StoreError, whose kind tells the caller
 * what to do with the file. Opening sets the busy wait, checks the pages, creates or verifies the
 * table and then prepares the two write statements, in that order, because each step relies on the
 * one before. Reads check each row's types, and a commit reuses the prepared statements inside one
 * transaction that is rolled back on failure.
 */
#include "engine/platform/StoreDatabase.h"

#include <limits>
#include <memory>

#include <sqlite3.h>

namespace hc {
namespace {

struct StatementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

std::string columnText(sqlite3_stmt* s, int column) {
  // The text is fetched before its length, since the fetch may convert the value. The length keeps
  // any zero bytes inside the text; a NULL column gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
              : std::string();
}

// What the connection's last error means for the file.
StoreError::Kind kindOf(sqlite3* db) {
  // The low byte is the primary code, so extended variants of busy or corrupt land in the same
  // case. No connection at all means memory ran out, which ends as Unavailable.
  switch (db ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreError::Kind::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return StoreError::Kind::Damaged;
    default:
      return StoreError::Kind::Unavailable;
  }
}

bool fitsInt32(sqlite3_int64 v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

StoreDatabase::StoreDatabase(const std::filesystem::path& file) {
  const int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // A constructor that throws gets no destructor call, and SQLite usually hands out a connection
  // even when opening fails, so it is closed here.
  try {
    if (rc != SQLITE_OK) fail("cannot open it");
    // Set before the first read, so that even the integrity check waits for another connection's
    // lock.
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    checkIntegrity();
    prepareTable();
    upsert_ = prepare(
        "INSERT INTO progress(key, value) VALUES(?1, ?2) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    clear_ = prepare("DELETE FROM progress");
  } catch (...) {
    close();
    throw;
  }
}

StoreDatabase::~StoreDatabase() {
  close();
}

void StoreDatabase::close() {
  // Statements go first: sqlite3_close() refuses a connection that still has some. Null pointers
  // are accepted by all three calls, so a half-finished open can be closed too.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(clear_);
  upsert_ = clear_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

void StoreDatabase::fail(std::string_view what) {
  failWith(std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
}

void StoreDatabase::failWith(const std::string& reason) {
  // The kind is read from the connection's last error, so no other SQLite call may come between
  // the failure and this one.
  throw StoreError(kindOf(db_), reason);
}

sqlite3_stmt* StoreDatabase::prepare(const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) fail("cannot read it");
  return s;
}

void StoreDatabase::execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // Copied before the free below, which releases SQLite's own message.
    std::string reason = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    failWith(reason);
  }
}

void StoreDatabase::stepToDone(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  // Reset whether or not the step worked, so the statement can be bound and run again; rc keeps
  // the outcome.
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) fail("cannot write it");
}

// A damaged page can sit where a plain read never looks; the check visits all.
void StoreDatabase::checkIntegrity() {
  Statement check(prepare("PRAGMA quick_check"));
  if (sqlite3_step(check.get()) != SQLITE_ROW) fail("cannot read it");
  const std::string verdict = columnText(check.get(), 0);
  // The check itself ran without an SQLite error, so kindOf() would not say Damaged; the kind is
  // given outright.
  if (verdict != "ok") throw StoreError(StoreError::Kind::Damaged, "damaged: " + verdict);
}

// A new file gets the table; an existing one must hold exactly our columns.
void StoreDatabase::prepareTable() {
  Statement tables(prepare("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"));
  if (sqlite3_step(tables.get()) != SQLITE_ROW) fail("cannot read it");
  const bool empty = sqlite3_column_int(tables.get(), 0) == 0;
  if (empty) {
    execute("CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
    return;
  }
  // Rows come in column order and build "key TEXT;value INTEGER;". A database without a progress
  // table yields no rows, hence an empty layout, and is refused as well.
  Statement columns(prepare("SELECT name, type FROM pragma_table_info('progress') ORDER BY cid"));
  std::string layout;
  while (sqlite3_step(columns.get()) == SQLITE_ROW)
    layout += columnText(columns.get(), 0) + " " + columnText(columns.get(), 1) + ";";
  if (layout != "key TEXT;value INTEGER;")
    throw StoreError(StoreError::Kind::Damaged, "not a progress table");
}

std::vector<StoreDatabase::Row> StoreDatabase::readAll() {
  Statement select(prepare("SELECT key, value FROM progress"));
  std::vector<Row> rows;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    sqlite3_stmt* s = select.get();
    // SQLite lets a column hold values of other types than declared, and integers of 64 bits, so
    // each row is checked before it is narrowed: 2147483648 is refused, not wrapped.
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER ||
        !fitsInt32(sqlite3_column_int64(s, 1)))
      throw StoreError(StoreError::Kind::Damaged, "a row is not a key with a 32-bit integer");
    rows.emplace_back(columnText(s, 0), static_cast<std::int32_t>(sqlite3_column_int(s, 1)));
  }
  if (rc != SQLITE_DONE) fail("cannot read it");
  return rows;
}

void StoreDatabase::commit(bool clearFirst, const std::vector<Change>& changes) {
  // Takes the write lock at once, so a busy file shows before any change is made. It stands
  // outside the try because a failed begin leaves nothing to roll back.
  execute("BEGIN IMMEDIATE");
  try {
    if (clearFirst) stepToDone(clear_);
    for (const auto& [key, value] : changes) {
      // SQLITE_STATIC means no copy is made: the caller's key must stay in place until the step is
      // done.
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, value);
      stepToDone(upsert_);
    }
    sqlite3_clear_bindings(upsert_);
    execute("COMMIT");
  } catch (const StoreError&) {
    sqlite3_clear_bindings(upsert_);
    // Its own result is ignored; the error being rethrown already holds the reason and kind of the
    // first failure.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace hc
