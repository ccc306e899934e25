#include "engine/platform/Settings.h"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"

namespace hc {
namespace {

const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path Settings::defaultUserDirectory() {
  if (const char* dir = environment("HOUSECAPER_CONFIG_DIR")) return dir;
  if (const char* xdg = environment("XDG_CONFIG_HOME"))
    return std::filesystem::path(xdg) / "housecaper";
  const char* home = environment("HOME");
  return std::filesystem::path(home ? home : ".") / ".config" / "housecaper";
}

Settings Settings::load(const std::filesystem::path& defaultsFile,
                        const std::filesystem::path& userFile, Log& log) {
  Settings settings;
  settings.readFile(defaultsFile, log);
  settings.readFile(userFile, log);
  return settings;
}

std::string Settings::text(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void Settings::readFile(const std::filesystem::path& file, Log& log) {
  std::ifstream in(file);
  if (!in) return;
  const auto json = nlohmann::json::parse(in, nullptr, false, true);
  if (json.is_discarded() || !json.is_object()) {
    log.warning("Settings: " + file.string() + " is not a JSON object; its settings are skipped");
    return;
  }
  for (const auto& [key, value] : json.items()) {
    if (value.is_string())
      values_[key] = value.get<std::string>();
    else
      log.warning("Settings: " + file.string() + ": \"" + key + "\" is not a text; skipped");
  }
}

}  // namespace hc
