/*
 * Builds the clip table from a JSON list and answers lookups by name. Each entry starts as the
 * default clip for its name, and the readers then overwrite the fields they can use, logging a bad
 * one and leaving its default. One faulty entry therefore costs neither the rest of the list nor
 * its own good fields. Lookups fall back to the same default clip.
 */
#include "engine/audio/AudioClips.h"

#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/audio/WavFile.h"
#include "engine/runtime/Log.h"

namespace hc {
namespace {

// Spread over two octaves, so different clips are told apart by ear.
float pitchOf(std::string_view name) {
  // The remainder is 0 to 999, so pitches run from 220 Hz to just under 880 Hz; a remainder of 500
  // gives 220 * 2.5 = 550 Hz. The same name keeps its pitch throughout a run.
  const std::size_t h = std::hash<std::string_view>{}(name);
  return 220.0f * static_cast<float>(1.0 + 3.0 * static_cast<double>(h % 1000) / 1000.0);
}

AudioClip defaultClip(std::string_view name) {
  return AudioClip{
      .name = std::string(name), .length = AudioClips::kDefaultLength, .frequency = pitchOf(name)};
}

// Reads one optional positive number; logs and keeps `out` when it is not one.
template <class T>
void readPositive(const nlohmann::json& entry, const char* field, const std::string& where, T& out,
                  Log& log) {
  if (!entry.contains(field)) return;
  const auto& v = entry[field];
  // The type is tested first because get<double>() throws on a value such as a string.
  if (v.is_number() && v.get<double>() > 0.0) {
    out = v.get<T>();
    return;
  }
  log.warning(where + "/" + field + ": must be a positive number; using " + std::to_string(out));
}

// Hands out one static map by reference, since readBus compares iterators taken from separate
// calls.
const std::map<std::string, AudioBus>& busNames() {
  static const std::map<std::string, AudioBus> names = {
      {"effects", AudioBus::Effects}, {"music", AudioBus::Music}, {"voice", AudioBus::Voice}};
  return names;
}

void readBus(const nlohmann::json& entry, const std::string& where, AudioClip& clip, Log& log) {
  if (!entry.contains("bus")) return;
  const auto& v = entry["bus"];
  // A value that is not a string is sent straight to end(), so it shares the warning for unknown
  // names and get<std::string>() cannot throw.
  const auto it = v.is_string() ? busNames().find(v.get<std::string>()) : busNames().end();
  if (it == busNames().end()) {
    log.warning(where + "/bus: must be \"effects\", \"music\" or \"voice\"; using \"effects\"");
    return;
  }
  clip.bus = it->second;
}

// A recording named by "file" (next to the clip list); when it cannot be
// read the clip keeps its tone, after a log line.
void readRecording(const nlohmann::json& entry, const std::filesystem::path& folder,
                   const std::string& where, AudioClip& clip, Log& log) {
  if (!entry.contains("file")) return;
  const auto& v = entry["file"];
  if (!v.is_string()) {
    log.warning(where + "/file: must be a file name; playing a tone");
    return;
  }
  const std::filesystem::path path = folder / v.get<std::string>();
  std::string error;
  auto sound = WavFile::read(path, error);
  // An empty recording is refused as well: the mixer takes the sample count minus one as its last
  // index, which would wrap around at zero.
  if (!sound || sound->samples.empty()) {
    log.warning(where + "/file: " + path.string() + ": " +
                (sound ? std::string("has no samples") : error) + "; playing a tone");
    return;
  }
  // The length must be taken before the next line moves the samples away.
  clip.length = sound->seconds();
  clip.recording = std::make_shared<const SampleBuffer>(std::move(*sound));
}

}  // namespace

AudioClips AudioClips::load(const std::filesystem::path& file, Log& log) {
  AudioClips clips;
  std::ifstream in(file);
  if (!in) return clips;
  // With exceptions turned off, a syntax error yields a discarded value, which the check below
  // reports.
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
    readBus(entry, where, clip, log);
    // Comes after "length" is read, so a recording's real length replaces a listed one.
    readRecording(entry, file.parent_path(), where, clip, log);
    clips.add(std::move(clip));
  }
  return clips;
}

// Returns a copy and does not store the default, so asking for an unknown name leaves the table
// unchanged.
AudioClip AudioClips::find(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? defaultClip(name) : it->second;
}

}  // namespace hc
