/*
 * Mixes the playing voices block by block into one stereo buffer. Starting a voice converts its
 * rates into steps per output frame; each block then adds every voice's sample, shaped by its fade
 * and eased gains, and drops the voices that have ended. Position counts output frames and drives
 * pitch, fade and ending alike.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hc {
namespace {
constexpr float kToneLevel = 0.2f;     // a bare sine is loud: a few stay clear of clipping
constexpr double kFadeSeconds = 0.01;  // long enough to hide the start and end clicks
}  // namespace

// A 22050 Hz recording in a 44100 Hz mixer gets a source step of 0.5. The length is at least one
// frame, so the remainder in sampleAt never divides by zero. Gains and target start equal, so the
// first block has nothing to ease.
void AudioMixer::start(const Voice& voice) {
  const auto& rec = voice.clip.recording;
  const double seconds = rec ? rec->seconds() : voice.clip.length;
  Playing p{voice.id,
            rec,
            rec ? static_cast<double>(rec->rate) / rate_ : 0.0,
            2.0 * std::numbers::pi * voice.clip.frequency / rate_,
            std::max<std::size_t>(1, static_cast<std::size_t>(seconds * rate_)),
            voice.loop,
            voice.volume,
            voice.gains,
            voice.gains};
  voices_.push_back(std::move(p));
}

void AudioMixer::stop(VoiceId id) {
  std::erase_if(voices_, [id](const Playing& v) { return v.id == id; });
}

void AudioMixer::place(VoiceId id, VoiceGains gains) {
  for (Playing& v : voices_)
    if (v.id == id) v.target = gains;
}

float AudioMixer::sampleAt(const Playing& voice) const {
  if (!voice.recording)  // the phase runs on across repetitions, so a loop has no seam
    return kToneLevel *
           static_cast<float>(std::sin(voice.phaseStep * static_cast<double>(voice.position)));
  const std::size_t frame = voice.position % voice.length;
  const std::vector<float>& s = voice.recording->samples;
  const double at = voice.sourceStep * static_cast<double>(frame);
  // Rounding may carry the read point past the last sample, hence the limit. A point of 2.25 gives
  // sample 2 plus a quarter of the way to sample 3; after the last sample a loop blends towards
  // the first, a one-shot holds still.
  const auto i = std::min(static_cast<std::size_t>(at), s.size() - 1);
  const std::size_t next = i + 1 < s.size() ? i + 1 : (voice.loop ? 0 : i);
  const auto t = static_cast<float>(at - static_cast<double>(i));
  return s[i] + (s[next] - s[i]) * t;
}

// At 8000 Hz the fade is 80 frames, so position 40 gives 0.5. A loop fades in once, because its
// position keeps counting across repetitions, and it has no fade-out.
float AudioMixer::envelope(const Playing& voice) const {
  const double fade = kFadeSeconds * rate_;
  const double in = static_cast<double>(voice.position) / fade;
  const double out = voice.loop ? 1.0 : static_cast<double>(voice.length - voice.position) / fade;
  return static_cast<float>(std::min({1.0, in, out}));
}

bool AudioMixer::advance(Playing& voice, float* out, std::size_t frames) const {
  // Needs a frame count above zero, which mix ensures. The step is added before each sample is
  // written, so the block's last frame lands on the target.
  const float stepLeft = (voice.target.left - voice.gains.left) / static_cast<float>(frames);
  const float stepRight = (voice.target.right - voice.gains.right) / static_cast<float>(frames);
  VoiceGains g = voice.gains;
  voice.gains = voice.target;
  for (std::size_t i = 0; i < frames; ++i) {
    if (!voice.loop && voice.position >= voice.length) return false;
    const float s = voice.volume * envelope(voice) * sampleAt(voice);
    g.left += stepLeft;
    g.right += stepRight;
    out[2 * i] += s * g.left;
    out[2 * i + 1] += s * g.right;
    ++voice.position;
  }
  return voice.loop || voice.position < voice.length;
}

void AudioMixer::mix(float* out, std::size_t frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  if (frames == 0) return;
  // The predicate does the mixing: it adds the voice to the buffer and tells whether to drop it.
  // The buffer must already be zeroed, and clamping waits until the whole sum is there.
  std::erase_if(voices_, [&](Playing& v) { return !advance(v, out, frames); });
  for (std::size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace hc
