#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace hc {

// The silent backend of headless runs and tests: a line per request
// ("play doorOpen on House/Door", "stop ...", "pause all", "resume all"),
// and the same mixer as the speakers, run on the game's audio clock, so what
// would be heard is the same on every run.
class NullAudioBackend final : public AudioBackend {
 public:
  static constexpr int kSampleRate = 8000;  // enough to measure, cheap to run headless

  explicit NullAudioBackend(int sampleRate = kSampleRate) : mixer_(sampleRate) {}

  void play(const Voice& voice) override {
    lines_.push_back(describe("play ", voice));
    mixer_.start(voice);
  }
  void stop(const Voice& voice) override {
    lines_.push_back(describe("stop ", voice));
    mixer_.stop(voice.id);
  }
  void place(VoiceId voice, VoiceGains gains) override { mixer_.place(voice, gains); }
  void pauseAll() override {
    lines_.emplace_back("pause all");
    paused_ = true;
  }
  void resumeAll() override {
    lines_.emplace_back("resume all");
    paused_ = false;
  }
  void advance(double seconds) override;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // The stereo frames of the last advance (left, right, left, ...).
  const std::vector<float>& lastMix() const { return lastMix_; }
  const AudioMixer& mixer() const { return mixer_; }

 private:
  static std::string describe(const char* what, const Voice& voice) {
    return what + voice.clip.name + " on " + voice.owner;
  }
  std::vector<std::string> lines_;
  AudioMixer mixer_;
  std::vector<float> lastMix_;
  double owed_ = 0.0;  // frames not yet mixed, below one
  bool paused_ = false;
};

inline void NullAudioBackend::advance(double seconds) {
  if (paused_) return;
  owed_ += seconds * mixer_.rate();
  const double whole = std::floor(owed_);
  owed_ -= whole;
  lastMix_.resize(2 * static_cast<std::size_t>(whole));
  mixer_.mix(lastMix_.data(), lastMix_.size() / 2);
}

}  // namespace hc
