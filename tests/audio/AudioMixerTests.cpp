#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/runtime/Log.h"

using namespace hc;

namespace {

constexpr int kRate = 1000;  // 1 ms per frame keeps the numbers readable

struct Ears {
  float left = 0.0f;
  float right = 0.0f;
};
Ears peaks(const std::vector<float>& stereo) {
  Ears e;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    e.left = std::max(e.left, std::abs(stereo[i]));
    e.right = std::max(e.right, std::abs(stereo[i + 1]));
  }
  return e;
}
float peak(const std::vector<float>& stereo) {
  const Ears e = peaks(stereo);
  return std::max(e.left, e.right);
}

Voice tone(VoiceId id, double length, bool loop = false) {
  return Voice{
      id, AudioClip{.name = "beep", .length = length, .frequency = 50.0f}, "Radio", loop, 1.0f, {}};
}

// A recording of a steady level, so gains read straight off the output.
Voice recording(VoiceId id, int rate, std::size_t samples) {
  auto rec = std::make_shared<SampleBuffer>(SampleBuffer{rate, std::vector<float>(samples, 0.5f)});
  AudioClip clip{"hum", rec->seconds(), 440.0f, rec};
  return Voice{id, clip, "Radio", false, 1.0f, {}};
}

std::vector<float> mixed(AudioMixer& mixer, std::size_t frames) {
  std::vector<float> out(2 * frames);
  mixer.mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, AVoiceSoundsForItsLengthThenEndsUnlessItLoops) {
  for (bool loop : {false, true}) {
    AudioMixer mixer(kRate);
    mixer.start(tone(1, 0.2, loop));
    std::vector<float> block = mixed(mixer, 200);
    EXPECT_GT(peak(block), 0.1f);
    EXPECT_LE(peak(block), 1.0f);
    EXPECT_LT(std::abs(block.front()), 0.01f);  // faded in, no click
    block = mixed(mixer, 200);
    EXPECT_EQ(mixer.voiceCount(), loop ? 1u : 0u);
    EXPECT_EQ(peak(block) > 0.1f, loop);
  }
}

TEST(AudioMixer, StoppedVoicesFallSilentAndManyStayInRange) {
  AudioMixer mixer(kRate);
  for (VoiceId id = 1; id <= 20; ++id) mixer.start(tone(id, 1.0));
  EXPECT_LE(peak(mixed(mixer, 100)), 1.0f);
  for (VoiceId id = 1; id <= 20; ++id) mixer.stop(id);
  EXPECT_EQ(peak(mixed(mixer, 100)), 0.0f);
}

// A recording at half the output rate lasts as long as it did when made,
// and its level reaches each ear through that ear's gain.
TEST(AudioMixer, RecordingsKeepTheirLengthAndFollowTheirGainsPerEar) {
  AudioMixer mixer(kRate);
  Voice v = recording(1, kRate / 2, 100);  // 0.2 s
  v.gains = {0.2f, 1.0f};
  mixer.start(v);
  const Ears first = peaks(mixed(mixer, 150));
  EXPECT_NEAR(first.left, 0.1f, 1e-3f);
  EXPECT_NEAR(first.right, 0.5f, 1e-3f);
  mixer.place(1, {1.0f, 0.0f});
  const std::vector<float> moved = mixed(mixer, 40);  // eased over the block, then there
  EXPECT_NEAR(moved[2 * 39], 0.5f, 0.02f);
  EXPECT_NEAR(moved[2 * 39 + 1], 0.0f, 0.02f);
  EXPECT_EQ(mixer.voiceCount(), 1u);
  mixed(mixer, 20);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

// SDL's dummy driver runs the whole output path without a sound card.
TEST(SdlAudioBackend, OpensAndPlaysOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Log log;
  auto backend = SdlAudioBackend::open(log);
  if (!backend) GTEST_SKIP() << log.lines().front();
  const Voice voice = tone(1, 0.1);
  backend->play(voice);
  backend->place(voice.id, {0.5f, 0.5f});
  backend->pauseAll();
  backend->resumeAll();
  backend->stop(voice);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
