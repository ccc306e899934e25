#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace hc {

class Log;

// The clips the game knows, from assets/audio/clips.json:
//
//   { "clips": { "doorOpen": { "file": "doorOpen.wav", "bus": "effects" },
//                "beep": { "length": 0.8, "frequency": 330 }, ... } }
//
// Every field is optional. "file" is a WAV next to the list (its length is
// the recording's); "bus" is "effects" (the default), "music" or "voice", the
// volume setting the clip follows. A clip without a file, and a name not in
// the list, is a tone of the default length and a pitch of its own, so a
// scene never lacks a sound.
class AudioClips {
 public:
  static constexpr double kDefaultLength = 1.0;
  static constexpr const char* kAssetPath = "audio/clips.json";  // under the assets folder

  // A missing file gives no clips and no log line; a bad one logs where the
  // fault is and keeps what it could read.
  static AudioClips load(const std::filesystem::path& file, Log& log);

  void add(AudioClip clip) { clips_[clip.name] = std::move(clip); }
  AudioClip find(std::string_view name) const;

 private:
  std::unordered_map<std::string, AudioClip> clips_;
};

}  // namespace hc
