/*
 * Keeps progress in a memory table and carries its changes to an SQLite file under a process lock.
 * Construction makes the folder, takes the lock, then opens and loads the database, and a failure
 * at a later step decides between memory-only play, a set-aside file and StoreInUse. Writes mark
 * slots dirty and raise changed_; flush() gathers the dirty slots, commits them in one transaction
 * and lowers the marks only on success. A null database_ is what makes a store memory-only.
 */
#include "engine/platform/Store.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <system_error>
#include <vector>

#include "engine/platform/StoreDatabase.h"
#include "engine/platform/StoreLock.h"
#include "engine/runtime/Log.h"

namespace fs = std::filesystem;

namespace hc {
namespace {

// A variable set to nothing counts as unset, so the next choice in defaultDirectory() is tried.
const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::string attempts(int n) {
  return std::to_string(n) + (n == 1 ? " failed attempt" : " failed attempts");
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A free name beside `file`, so an earlier set-aside copy is never overwritten.
fs::path asideName(const fs::path& file) {
  // The second-resolution time can repeat within one run of failures, hence the numbered names
  // from "-2" upwards.
  const std::string base = file.string() + ".corrupt-" + timestamp();
  fs::path candidate = base;
  std::error_code ec;
  // An error also enters the loop, so a failed look is thrown there rather than taken for a free
  // name.
  for (int n = 2; fs::exists(candidate, ec) || ec; ++n) {
    if (ec) throw fs::filesystem_error("cannot look beside it", candidate, ec);
    candidate = base + "-" + std::to_string(n);
  }
  return candidate;
}

// Moves the bad file (and a journal that would be replayed into its
// successor) out of the way.
fs::path setAside(const fs::path& file) {
  const fs::path aside = asideName(file);
  fs::rename(file, aside);
  std::error_code ignored;
  // SQLite finds a journal by its database's name, so both get the same new stem. There is often
  // no journal, so a failed rename is no error.
  fs::rename(file.string() + "-journal", aside.string() + "-journal", ignored);
  return aside;
}

}  // namespace

fs::path Store::defaultDirectory() {
  if (const char* dir = environment("HOUSECAPER_DATA_DIR")) return dir;
  if (const char* xdg = environment("XDG_DATA_HOME")) return fs::path(xdg) / "housecaper";
  const char* home = environment("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / "housecaper";
}

Store::Store() = default;

Store::Store(const fs::path& directory, Log& log) : file_(directory / kFileName), log_(&log) {
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (ec) {
    warn("cannot create the folder " + directory.string() + " (" + ec.message() +
         "); progress is kept in memory only");
    return;
  }
  // The lock comes before the database is touched: only its holder may read, replace or set aside
  // the file.
  lock_ = std::make_unique<StoreLock>(file_.string() + ".lock");
  switch (lock_->result()) {
    case StoreLock::Result::InUse:
      throw StoreInUse();
    case StoreLock::Result::Unavailable:
      warn("cannot use the folder " + directory.string() + " (" + lock_->reason() +
           "); progress is kept in memory only");
      lock_.reset();
      return;
    case StoreLock::Result::Held:
      openDatabase();
  }
}

Store::~Store() {
  // Nothing is saved here; the owner must flush() first. Changes that were never tried, or a
  // memory-only store, end without a line, because failedSaves_ counts only failed commits.
  if (changed_ && failedSaves_ > 0)
    warn("progress since the last good save could not be written to " + file_.string() + " (" +
         attempts(failedSaves_) + ")");
}

// Needs log_, which the default constructor leaves null; without a database no save can fail, so
// such a store never gets here.
void Store::warn(const std::string& line) {
  log_->warning("Store: " + line);
  std::cerr << "housecaper: " << line << "\n";
}

void Store::openDatabase() {
  try {
    database_ = std::make_unique<StoreDatabase>(file_);
    load();
    return;
  } catch (const StoreError& e) {
    // The connection must be closed before setAside() renames the file under it.
    database_.reset();
    values_.clear();
    // Busy and Unavailable leave the file where it is; only Damaged goes on to the replacement
    // below.
    if (e.kind() == StoreError::Kind::Busy) throw StoreInUse();
    if (e.kind() == StoreError::Kind::Unavailable) {
      warn("cannot open " + file_.string() + " (" + e.what() +
           "); progress is kept in memory only");
      return;
    }
    std::string line = file_.string() + " could not be read (" + e.what() + ")";
    try {
      const fs::path aside = setAside(file_);
      // The new file has an empty table, so there is nothing to load.
      database_ = std::make_unique<StoreDatabase>(file_);
      line += "; kept it as " + aside.string() + " and started from defaults";
    } catch (const std::exception& again) {
      database_.reset();
      line += " nor replaced (" + std::string(again.what()) +
              "); starting from defaults, kept in memory only";
    }
    warn(line);
  }
}

void Store::load() {
  // Written straight to the slot rather than through setInt(), so loaded values are not marked as
  // changes.
  for (const auto& [key, value] : database_->readAll()) values_.findOrAdd(key).value = value;
}

void Store::setInt(std::string_view key, std::int32_t value) {
  // A grown size tells a new key from a known one. Setting a missing key to 0 finds a slot already
  // holding 0, yet it must be saved so that hasKey() holds after a restart.
  const std::size_t before = values_.size();
  StoreTable::Slot& slot = values_.findOrAdd(key);
  if (values_.size() == before && slot.value == value) return;
  slot.value = value;
  slot.dirty = changed_ = true;
}

void Store::deleteAll() {
  values_.clear();
  // The rows in the file go at the next flush, before any values set after this call are written.
  cleared_ = changed_ = true;
}

bool Store::flush() {
  if (!database_) return false;
  if (!changed_) return true;
  // The changes hold views of the slots' keys, so the table must not be altered until commit()
  // returns.
  std::vector<StoreDatabase::Change> changes;
  values_.forEach([&](const StoreTable::Slot& s) {
    if (s.dirty) changes.emplace_back(s.key, s.value);
  });
  try {
    database_->commit(cleared_, changes);
  } catch (const StoreError& e) {
    noteFailedSave(e.what());
    return false;
  }
  // Marks fall only after the commit; after a failure they stand and the next flush sends the same
  // changes again.
  values_.forEach([](StoreTable::Slot& s) { s.dirty = false; });
  cleared_ = changed_ = false;
  if (failedSaves_ > 0)
    warn("saved progress to " + file_.string() + " again after " + attempts(failedSaves_));
  failedSaves_ = 0;
  return true;
}

// A save is tried again at every flush, which may come often; one line says
// what is wrong, and the count follows once the saves work again.
void Store::noteFailedSave(const std::string& reason) {
  if (failedSaves_++ == 0)
    warn("could not save progress to " + file_.string() + " (" + reason +
         "); it is kept in memory and saved at the next chance");
}

}  // namespace hc
