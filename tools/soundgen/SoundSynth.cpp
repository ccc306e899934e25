/*
 * Builds sounds by adding tones and filtered noise into a buffer of samples. Tones and hisses each
 * hand a per-frame source to one shared loop, which applies level, envelope and end fade and adds
 * the result to the track. Layers sum without clipping, so normalizing belongs after the last of
 * them and before the samples are taken out.
 */
#include "tools/soundgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hc::soundgen {

float Noise::next() {
  // xorshift32: small, fast and the same everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The state is never 0, as the constructor replaces a zero seed and these shifts keep a nonzero
  // value nonzero. Dividing by 2^31 brings it to between 0 and 2, and the subtraction centres it.
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void OnePole::setCutoff(float cutoffHz) {
  // The share of the gap to the input that is closed per sample: about 0.23 at 900 Hz.
  a_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / kRate);
}

float waveAt(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
    case Wave::Square:  // rounded, so it buzzes rather than rasps
      return static_cast<float>(std::tanh(4.0 * std::sin(2.0 * std::numbers::pi * p)));
    case Wave::Saw:
      return static_cast<float>(2.0 * p - 1.0);
    case Wave::Triangle:
      return static_cast<float>(4.0 * std::abs(p - 0.5) - 1.0);
  }
  return 0.0f;
}

float envelope(double t, double attack, double decay) {
  const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
  const double fall = decay > 0.0 ? std::exp(-t / decay) : 1.0;
  return static_cast<float>(rise * fall);
}

Track::Track(double seconds, bool loops)
    : samples_(static_cast<std::size_t>(seconds * kRate)), loops_(loops) {}

void Track::add(std::size_t frame, float value) {
  if (frame >= samples_.size()) {
    if (!loops_) return;
    frame %= samples_.size();
  }
  samples_[frame] += value;
}

// Writes `next()` from `start` for `length` seconds through the note shape,
// cut off with a 4 ms fade so the end does not click.
template <class Source>
void Track::shaped(double start, double length, double attack, double decay, float level,
                   Source next) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kRate;
    const double tail = std::min(1.0, (length - time) / 0.004);
    add(first + i, level * static_cast<float>(tail) * envelope(time, attack, decay) * next(time));
  }
}

void Track::tone(const Tone& t) {
  // Pitch moves by equal ratios, so both ends must be above 0: 130 to 80 Hz passes about 102 Hz
  // halfway.
  const double glide = std::log(static_cast<double>(t.toHz) / t.fromHz);
  double phase = 0.0;
  shaped(t.start, t.length, t.attack, t.decay, t.level, [&](double time) {
    const float value = waveAt(t.wave, phase);
    // Summing small steps keeps the wave continuous while the pitch changes; it relies on being
    // called once per frame, in order.
    phase += t.fromHz * std::exp(glide * time / t.length) / kRate;
    return value;
  });
}

void Track::hiss(const Hiss& h, Noise& noise) {
  OnePole low(h.cutoffHz);
  OnePole high(std::max(h.lowestHz, 1.0f));
  shaped(h.start, h.length, h.attack, h.decay, h.level, [&](double) {
    const float x = low.lowPass(noise.next());
    return h.lowestHz > 0.0f ? high.highPass(x) : x;
  });
}

void Track::normalize(float peak) {
  float loudest = 0.0f;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent track stays as it is, which avoids dividing by zero.
  if (loudest <= 0.0f) return;
  for (float& s : samples_) s *= peak / loudest;
}

}  // namespace hc::soundgen
