#include "engine/audio/AudioClips.h"

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"

namespace hc {
namespace {

// Spread over two octaves, so different clips are told apart by ear.
float pitchOf(std::string_view name) {
  const std::size_t h = std::hash<std::string_view>{}(name);
  return 220.0f * static_cast<float>(1.0 + 3.0 * static_cast<double>(h % 1000) / 1000.0);
}

AudioClip defaultClip(std::string_view name) {
  return AudioClip{std::string(name), AudioClips::kDefaultLength, pitchOf(name)};
}

// Reads one optional positive number; logs and keeps `out` when it is not one.
template <class T>
void readPositive(const nlohmann::json& entry, const char* field, const std::string& where, T& out,
                  Log& log) {
  if (!entry.contains(field)) return;
  const auto& v = entry[field];
  if (v.is_number() && v.get<double>() > 0.0) {
    out = v.get<T>();
    return;
  }
  log.warning(where + "/" + field + ": must be a positive number; using " + std::to_string(out));
}

}  // namespace

AudioClips AudioClips::load(const std::filesystem::path& file, Log& log) {
  AudioClips clips;
  std::ifstream in(file);
  if (!in) return clips;
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("clips") ||
      !doc["clips"].is_object()) {
    log.warning(file.string() + ": not a clip list ({\"clips\": {...}}); using default clips");
    return clips;
  }
  for (const auto& [name, entry] : doc["clips"].items()) {
    const std::string where = file.string() + ": /clips/" + name;
    if (!entry.is_object()) {
      log.warning(where + ": must be an object; using the default clip");
      continue;
    }
    AudioClip clip = defaultClip(name);
    readPositive(entry, "length", where, clip.length, log);
    readPositive(entry, "frequency", where, clip.frequency, log);
    clips.add(std::move(clip));
  }
  return clips;
}

AudioClip AudioClips::find(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? defaultClip(name) : it->second;
}

}  // namespace hc
