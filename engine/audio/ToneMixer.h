#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace hc {

// Makes the sound of the clips, which are tones rather than recordings: a sine
// per voice at its clip's pitch, faded in and out so it does not click, the
// voices summed with headroom. A looping voice repeats its tone.
class ToneMixer {
 public:
  explicit ToneMixer(int sampleRate) : rate_(sampleRate) {}

  void start(const Voice& voice);
  void stop(VoiceId id);
  // Writes `frames` mono samples in [-1, 1]; voices that end are dropped.
  void mix(float* out, std::size_t frames);
  std::size_t voiceCount() const { return tones_.size(); }

 private:
  struct Tone {
    VoiceId id;
    double phaseStep;    // radians per sample
    std::size_t length;  // samples per repetition
    std::size_t position = 0;
    double phase = 0.0;
    bool loop;
    float volume;
  };
  float envelope(const Tone& tone) const;
  bool advance(Tone& tone, float* out, std::size_t frames) const;  // false once ended

  int rate_;
  std::vector<Tone> tones_;
};

}  // namespace hc
