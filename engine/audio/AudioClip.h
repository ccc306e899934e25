#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hc {

// The three volume settings of the game: each clip belongs to one.
enum class AudioBus { Effects, Music, Voice };

// A recording: mono samples in [-1, 1] at their own rate.
struct SampleBuffer {
  int rate = 22050;
  std::vector<float> samples;

  double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// A sound by name: a recording from assets/audio, or, for a name without a
// file, a tone of its own pitch so a scene never lacks a sound.
struct AudioClip {
  std::string name;
  double length = 1.0;       // seconds; a recording's own length
  float frequency = 440.0f;  // Hz, of the tone played when there is no recording
  std::shared_ptr<const SampleBuffer> recording = nullptr;
  AudioBus bus = AudioBus::Effects;
};

}  // namespace hc
