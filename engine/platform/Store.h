#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/StoreTable.h"

namespace hc {

class Log;
class StoreDatabase;
class StoreLock;

// Another copy of the game has the progress file open; a start gives up
// rather than play with two copies saving over each other.
class StoreInUse : public std::runtime_error {
 public:
  StoreInUse() : std::runtime_error("the progress store is in use by another process") {}
};

// The game's saved progress: 32-bit integers by key. Reads and writes touch
// only memory; flush() saves every change since the last flush in one
// transaction to `progress.db`. A file that is not a sound database is set
// aside as `progress.db.corrupt-<time>` and the game starts from defaults; a
// folder that cannot be reached or written leaves the store working in memory
// only. Either way one warning goes to the log and to stderr. A file locked by
// another process is never set aside: the constructor waits a little, then
// throws StoreInUse.
class Store {
 public:
  static constexpr const char* kFileName = "progress.db";

  // $HOUSECAPER_DATA_DIR, else $XDG_DATA_HOME/housecaper, else
  // ~/.local/share/housecaper.
  static std::filesystem::path defaultDirectory();

  Store();  // memory only, nothing saved
  // Opens (creating the folder and file if missing) `directory`/progress.db.
  // Throws StoreInUse when another process holds it.
  Store(const std::filesystem::path& directory, Log& log);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const {
    const StoreTable::Slot* slot = values_.find(key);
    return slot ? slot->value : fallback;
  }
  bool hasKey(std::string_view key) const { return values_.find(key) != nullptr; }
  void setInt(std::string_view key, std::int32_t value);
  void deleteAll();

  // Saves the changes since the last flush; false when they could not be
  // written, in which case they stay in memory and the next flush tries
  // again. The first failure of a run of them is reported, the rest counted.
  bool flush();
  bool persistent() const { return database_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void openDatabase();
  void load();
  void warn(const std::string& line);
  void noteFailedSave(const std::string& reason);

  StoreTable values_;
  bool cleared_ = false;  // deleteAll since the last flush
  bool changed_ = false;
  std::filesystem::path file_;
  std::unique_ptr<StoreLock> lock_;
  std::unique_ptr<StoreDatabase> database_;
  Log* log_ = nullptr;
  int failedSaves_ = 0;  // since the last save that worked
};

}  // namespace hc
