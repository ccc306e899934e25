#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace hc {

// Sums the playing voices into stereo: a recording is read at its own rate
// (linear interpolation), a clip without one is a sine at its pitch. Each
// voice starts and ends with a short fade so it does not click, and a change
// of its gains is eased over one block so a moving source does not crackle.
// A looping voice repeats without a gap.
class AudioMixer {
 public:
  explicit AudioMixer(int sampleRate) : rate_(sampleRate) {}

  void start(const Voice& voice);
  void stop(VoiceId id);
  void place(VoiceId id, VoiceGains gains);
  // Writes `frames` stereo frames (left, right, left, ...) in [-1, 1];
  // voices that end are dropped.
  void mix(float* out, std::size_t frames);
  std::size_t voiceCount() const { return voices_.size(); }
  int rate() const { return rate_; }

 private:
  struct Playing {
    VoiceId id;
    std::shared_ptr<const SampleBuffer> recording;
    double sourceStep;   // recording samples per output frame
    double phaseStep;    // tone: radians per output frame
    std::size_t length;  // output frames per repetition
    bool loop;
    float volume;
    VoiceGains gains;          // where the last block ended
    VoiceGains target;         // where the next block ends
    std::size_t position = 0;  // output frames since the start
  };
  float sampleAt(const Playing& voice) const;
  float envelope(const Playing& voice) const;
  bool advance(Playing& voice, float* out, std::size_t frames) const;  // false once ended

  int rate_;
  std::vector<Playing> voices_;
};

}  // namespace hc
