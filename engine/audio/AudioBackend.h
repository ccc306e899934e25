#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace hc {

using VoiceId = std::uint32_t;  // 0 is no voice

// How loud a voice is in each ear: its bus volume, distance and side.
struct VoiceGains {
  float left = 1.0f;
  float right = 1.0f;
};

// One clip playing for one source.
struct Voice {
  VoiceId id = 0;
  AudioClip clip;
  std::string owner;  // path of the source's object
  bool loop = false;
  float volume = 1.0f;  // the source's own
  VoiceGains gains{};   // where it starts; place() moves it on
};

// Where sound goes: the speakers, or a record of what would have played.
// A voice that is not looping ends on its own after the clip's length.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void play(const Voice& voice) = 0;
  virtual void stop(const Voice& voice) = 0;
  // New gains for a playing voice, as its source or the listener moves.
  virtual void place(VoiceId voice, VoiceGains gains) = 0;
  // Every voice holds its place while paused and carries on from there.
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  // The audio clock moved on by `seconds`. A device mixes on its own clock;
  // a backend without one mixes that much sound now.
  virtual void advance(double /*seconds*/) {}
};

}  // namespace hc
