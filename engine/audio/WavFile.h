#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace hc {

// The game's sound files: RIFF WAVE, 16-bit PCM. Reading takes mono or
// stereo (stereo is folded to mono: the game places its sounds itself);
// writing always writes mono.
struct WavFile {
  // Empty, with the reason in `error`, when the file is missing or not a
  // 16-bit PCM WAVE.
  static std::optional<SampleBuffer> read(const std::filesystem::path& file, std::string& error);
  static bool write(const std::filesystem::path& file, const SampleBuffer& sound);
};

}  // namespace hc
