#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace hc {

using VoiceId = std::uint32_t;  // 0 is no voice

// One clip playing for one source.
struct Voice {
  VoiceId id = 0;
  AudioClip clip;
  std::string owner;  // path of the source's object
  bool loop = false;
  float volume = 1.0f;
};

// Where sound goes: the speakers, or a record of what would have played.
// A voice that is not looping ends on its own after the clip's length.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const Voice& voice) = 0;
  virtual void stop(const Voice& voice) = 0;
  // Every voice holds its place while paused and carries on from there.
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
};

}  // namespace hc
