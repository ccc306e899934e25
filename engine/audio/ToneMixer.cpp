/*
 * Synthesizes mono sound by summing one enveloped sine per active tone. start turns a clip's pitch
 * and length into a phase step and a sample count; mix then clears the buffer, lets advance add
 * each tone, and drops those that have ended. Phase and position live in the tone, so a sound
 * continues smoothly from one mix call to the next.
 */
#include "engine/audio/ToneMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hc {
namespace {
constexpr float kLevel = 0.2f;         // per voice, so a few together stay clear of clipping
constexpr double kFadeSeconds = 0.01;  // long enough to hide the start and end clicks
}  // namespace

void ToneMixer::start(const Voice& voice) {
  const double step = 2.0 * std::numbers::pi * voice.clip.frequency / rate_;
  // At least one sample, because envelope takes the position modulo the length.
  const auto length = std::max<std::size_t>(1, static_cast<std::size_t>(voice.clip.length * rate_));
  tones_.push_back(Tone{voice.id, step, length, 0, 0.0, voice.loop, voice.volume});
}

void ToneMixer::stop(VoiceId id) {
  std::erase_if(tones_, [id](const Tone& t) { return t.id == id; });
}

// Rises and falls linearly and takes the lowest of the two ramps and 1. At 44100 Hz the fade is
// 441 samples, so position 0 is silent and position 441 of a long tone is at full level. A looping
// tone fades at both ends of every repetition.
float ToneMixer::envelope(const Tone& tone) const {
  const double fade = kFadeSeconds * rate_;
  const double pos = static_cast<double>(tone.position % tone.length);
  const double left = static_cast<double>(tone.length) - pos;
  return static_cast<float>(std::min({1.0, pos / fade, left / fade}));
}

bool ToneMixer::advance(Tone& tone, float* out, std::size_t frames) const {
  for (std::size_t i = 0; i < frames; ++i) {
    if (!tone.loop && tone.position >= tone.length) return false;
    out[i] += kLevel * tone.volume * envelope(tone) * static_cast<float>(std::sin(tone.phase));
    tone.phase = std::fmod(tone.phase + tone.phaseStep, 2.0 * std::numbers::pi);
    ++tone.position;
  }
  return tone.loop || tone.position < tone.length;
}

void ToneMixer::mix(float* out, std::size_t frames) {
  std::fill(out, out + frames, 0.0f);
  std::erase_if(tones_, [&](Tone& t) { return !advance(t, out, frames); });
  // Five tones at volume 1 can already reach 1.0 together; more are cut off here.
  for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace hc
