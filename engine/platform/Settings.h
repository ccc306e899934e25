#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hc {

class Log;

// Settings of the game that are not scene data: the links the menu opens and
// the player's choices of the settings panel. The defaults ship with the
// game (assets/settings.json); the player's own values are kept in
// settings.json in the user's config folder, over the defaults. Both files
// hold one JSON object of texts, numbers and true/false:
//
//   { "storeListingUrl": "https://...", "musicVolume": 0.8, "vsync": true }
//
// A file that is missing is skipped quietly; a bad file or value logs where
// the fault is and the other values are kept. A value given for this run only
// (a command-line flag) sits over both and is never written.
class Settings {
 public:
  using Value = std::variant<bool, double, std::string>;
  static constexpr const char* kFileName = "settings.json";

  // $HOUSECAPER_CONFIG_DIR, else $XDG_CONFIG_HOME/housecaper, else
  // ~/.config/housecaper.
  static std::filesystem::path defaultUserDirectory();

  Settings() = default;
  // The shipped defaults, then the user's file over them; save() writes
  // the user's values back to `userFile`.
  static Settings load(const std::filesystem::path& defaultsFile,
                       const std::filesystem::path& userFile, Log& log);

  // The value as that kind, or the fallback when none is given as that kind
  // (a value of another kind in the user's file leaves the default).
  std::string text(std::string_view key) const;
  double number(std::string_view key, double fallback) const;
  bool flag(std::string_view key, bool fallback) const;

  // The player's own value, kept by the next save(); it also ends a value
  // given for this run only.
  void set(const std::string& key, Value value);
  void setForThisRun(const std::string& key, Value value) { run_[key] = std::move(value); }
  // A default the game itself knows, under the shipped file's.
  void addDefault(const std::string& key, Value value) {
    defaults_.try_emplace(key, std::move(value));
  }
  // Writes the player's values to the user's file (its folder made when
  // missing), whole or not at all. False after a log line when it cannot.
  bool save(Log& log) const;

 private:
  using Layer = std::map<std::string, Value, std::less<>>;
  template <class T>
  const T* find(std::string_view key) const;
  static void readFile(const std::filesystem::path& file, Layer& into, Log& log);

  Layer defaults_;
  Layer user_;
  Layer run_;
  std::filesystem::path userFile_;
};

}  // namespace hc
