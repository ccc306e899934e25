#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hc::soundgen {

constexpr int kRate = 22050;  // plenty for the house's sounds, half the size of CD rate

// Always the same noise, so the sound files come out the same on every build.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float next();  // in [-1, 1]
  float between(float low, float high) { return low + (high - low) * (next() + 1.0f) * 0.5f; }

 private:
  std::uint32_t state_;
};

// The simple smoothing filter the recipes shape noise with.
class OnePole {
 public:
  explicit OnePole(float cutoffHz) { setCutoff(cutoffHz); }
  void setCutoff(float cutoffHz);
  float lowPass(float x) { return y_ += a_ * (x - y_); }
  float highPass(float x) { return x - lowPass(x); }

 private:
  float a_ = 1.0f;
  float y_ = 0.0f;
};

enum class Wave { Sine, Square, Saw, Triangle };
float waveAt(Wave wave, double phase);  // phase in cycles

// A sound being drawn. A looping one wraps what runs past its end round to
// the start, so it repeats without a seam.
class Track {
 public:
  Track(double seconds, bool loops);

  std::size_t frames() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
  void add(std::size_t frame, float value);

  // A tone from `start` for `length` seconds, its pitch gliding from `fromHz`
  // to `toHz`, fading as exp(-t / decay) (decay 0: held) after a short attack.
  struct Tone {
    double start = 0.0;
    double length = 0.1;
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float level = 1.0f;
    double decay = 0.0;
    Wave wave = Wave::Sine;
    double attack = 0.003;
  };
  void tone(const Tone& t);
  // Noise through a low pass at `cutoffHz` (and a high pass at `lowestHz`),
  // with the same attack and fade as a tone.
  struct Hiss {
    double start = 0.0;
    double length = 0.1;
    float level = 1.0f;
    double decay = 0.0;
    float cutoffHz = 8000.0f;
    float lowestHz = 0.0f;
    double attack = 0.002;
  };
  void hiss(const Hiss& h, Noise& noise);

  // The loudest sample becomes `peak`.
  void normalize(float peak);
  SampleBuffer finish() const { return SampleBuffer{kRate, samples_}; }

 private:
  template <class Source>
  void shaped(double start, double length, double attack, double decay, float level, Source next);

  std::vector<float> samples_;
  bool loops_;
};

// The shape of a note: up over `attack` seconds, then down as exp(-t / decay).
float envelope(double t, double attack, double decay);

}  // namespace hc::soundgen
