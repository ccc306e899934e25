#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace hc {

class Log;

// Text settings of the game that are not scene data: the links the menu
// opens. The defaults ship with the game (assets/settings.json); a player or
// packager overrides any of them in settings.json in the user's config
// folder. Both files hold one JSON object of strings:
//
//   { "storeListingUrl": "https://...", "privacyPolicyUrl": "https://..." }
//
// A file that is missing is skipped quietly; a bad file or value logs where
// the fault is and the other values are kept.
class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";

  // $HOUSECAPER_CONFIG_DIR, else $XDG_CONFIG_HOME/housecaper, else
  // ~/.config/housecaper.
  static std::filesystem::path defaultUserDirectory();

  Settings() = default;
  // The shipped defaults, then the user's file over them.
  static Settings load(const std::filesystem::path& defaultsFile,
                       const std::filesystem::path& userFile, Log& log);

  // Empty when the setting is not given.
  std::string text(std::string_view key) const;
  void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

 private:
  void readFile(const std::filesystem::path& file, Log& log);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace hc
