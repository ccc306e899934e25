#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace hc {

// The store's file could not be opened, read or written; what() says why.
// Only a Damaged file is beyond use: a Busy one is merely locked by another
// process, an Unavailable one cannot be reached (permissions, a full disk).
class StoreError : public std::runtime_error {
 public:
  enum class Kind { Damaged, Busy, Unavailable };
  StoreError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// The progress file: one SQLite table of (key, 32-bit integer) rows. Every
// value goes through bound parameters. A file locked by another connection is
// waited for up to kBusyWaitMs before an operation gives up as Busy.
class StoreDatabase {
 public:
  using Row = std::pair<std::string, std::int32_t>;
  using Change = std::pair<std::string_view, std::int32_t>;
  static constexpr int kBusyWaitMs = 2000;

  // Opens the file, creating it with its table when new. Throws StoreError,
  // Damaged when the file is not a sound database of this layout.
  explicit StoreDatabase(const std::filesystem::path& file);
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  // Throws StoreError on a damaged table or a row that is not key -> int32.
  std::vector<Row> readAll();
  // One transaction: optionally every row removed first, then the changes.
  void commit(bool clearFirst, const std::vector<Change>& changes);

 private:
  void close();
  void execute(const char* sql);
  void checkIntegrity();
  void prepareTable();
  sqlite3_stmt* prepare(const char* sql);
  void stepToDone(sqlite3_stmt* statement);
  [[noreturn]] void fail(std::string_view what);
  [[noreturn]] void failWith(const std::string& reason);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace hc
