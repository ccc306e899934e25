#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/platform/StoreTable.h"

namespace hc {

class Log;
class StoreDatabase;

// The game's saved progress: 32-bit integers by key. Reads and writes touch
// only memory; flush() saves every change since the last flush in one
// transaction to `progress.db`. A file that cannot be read is set aside as
// `progress.db.corrupt-<time>` and the game starts from defaults; a folder
// that cannot be written leaves the store working in memory only. Either way
// the log gets one line saying so.
class Store {
 public:
  static constexpr const char* kFileName = "progress.db";

  // $HOUSECAPER_DATA_DIR, else $XDG_DATA_HOME/housecaper, else
  // ~/.local/share/housecaper.
  static std::filesystem::path defaultDirectory();

  Store();  // memory only, nothing saved
  // Opens (creating the folder and file if missing) `directory`/progress.db.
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

  // Saves the changes since the last flush; false (after one log line) when
  // they could not be written, in which case the next flush tries again.
  bool flush();
  bool persistent() const { return database_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void openDatabase(Log& log);
  void load();

  StoreTable values_;
  bool cleared_ = false;  // deleteAll since the last flush
  bool changed_ = false;
  std::filesystem::path file_;
  std::unique_ptr<StoreDatabase> database_;
  Log* log_ = nullptr;
};

}  // namespace hc
