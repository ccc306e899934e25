/*
 * Keeps settings in three layers, where a value for this run hides the player's, which hides the
 * shipped defaults. Loading fills the lower two from JSON files, lookups search from the top by
 * key and type, and changes go to the player's layer, the only one that saving writes. A bad file
 * or value costs a warning and leaves the rest usable.
 */
#include "engine/platform/Settings.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"

namespace hc {
namespace {

const char* environment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset; otherwise an empty XDG_CONFIG_HOME would give a relative
  // path.
  return value && *value ? value : nullptr;
}

nlohmann::json toJson(const Settings::Value& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

std::filesystem::path Settings::defaultUserDirectory() {
  // This variable names the directory itself, so no subfolder is added, unlike the two below.
  if (const char* dir = environment("HOUSECAPER_CONFIG_DIR")) return dir;
  if (const char* xdg = environment("XDG_CONFIG_HOME"))
    return std::filesystem::path(xdg) / "housecaper";
  const char* home = environment("HOME");
  return std::filesystem::path(home ? home : ".") / ".config" / "housecaper";
}

Settings Settings::load(const std::filesystem::path& defaultsFile,
                        const std::filesystem::path& userFile, Log& log) {
  Settings settings;
  readFile(defaultsFile, settings.defaults_, log);
  readFile(userFile, settings.user_, log);
  settings.userFile_ = userFile;
  return settings;
}

// The first layer, from the top, that gives the key as a T: a value of
// another kind (a number where a link belongs) is passed over.
template <class T>
const T* Settings::find(std::string_view key) const {
  // The result points into a layer, so it is good only until that entry changes; the public
  // getters return copies.
  for (const Layer* layer : {&run_, &user_, &defaults_})
    if (const auto it = layer->find(key); it != layer->end())
      if (const T* value = std::get_if<T>(&it->second)) return value;
  return nullptr;
}

std::string Settings::text(std::string_view key) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : std::string();
}

double Settings::number(std::string_view key, double fallback) const {
  const double* value = find<double>(key);
  return value ? *value : fallback;
}

bool Settings::flag(std::string_view key, bool fallback) const {
  const bool* value = find<bool>(key);
  return value ? *value : fallback;
}

void Settings::set(const std::string& key, Value value) {
  // A run value would keep hiding the new one: with 0 there and 0.5 set here, lookups would still
  // give 0.
  run_.erase(key);
  user_[key] = std::move(value);
}

bool Settings::save(Log& log) const {
  nlohmann::json doc = nlohmann::json::object();
  // Run values and defaults stay out of the file, so later changes to the shipped defaults still
  // reach players who never set that key.
  for (const auto& [key, value] : user_) doc[key] = toJson(value);
  std::error_code error;
  std::filesystem::create_directories(userFile_.parent_path(), error);
  // Written beside the file and renamed over it, so a crash mid-write
  // leaves the old settings rather than half of the new ones.
  std::filesystem::path part = userFile_;
  part += ".part";
  {
    // The inner block closes the file, flushing it, before the rename.
    std::ofstream out(part, std::ios::trunc);
    out << doc.dump(2) << "\n";
    if (!out) error = std::make_error_code(std::errc::io_error);
  }
  if (!error) std::filesystem::rename(part, userFile_, error);
  if (!error) return true;
  // Reuses the error variable, but the save has already failed, so the outcome of this cleanup is
  // not looked at.
  std::filesystem::remove(part, error);
  log.warning("Settings: could not write " + userFile_.string() + "; the change holds until quit");
  return false;
}

void Settings::readFile(const std::filesystem::path& file, Layer& into, Log& log) {
  std::ifstream in(file);
  // A file that cannot be opened, as on a first run, simply leaves its layer empty.
  if (!in) return;
  // The arguments mean no callback, no exceptions and comments allowed; a syntax error gives a
  // discarded value, tested next.
  const auto json = nlohmann::json::parse(in, nullptr, false, true);
  if (json.is_discarded() || !json.is_object()) {
    log.warning("Settings: " + file.string() + " is not a JSON object; its settings are skipped");
    return;
  }
  for (const auto& [key, value] : json.items()) {
    // Whole numbers are stored as double too, so a 1 in the file is found by number().
    if (value.is_string())
      into[key] = value.get<std::string>();
    else if (value.is_boolean())
      into[key] = value.get<bool>();
    else if (value.is_number())
      into[key] = value.get<double>();
    else
      log.warning("Settings: " + file.string() + ": \"" + key +
                  "\" is not a text, a number or true/false; skipped");
  }
}

}  // namespace hc
