/*
 * Checks the mixer that sums voices into one channel of samples: how long a voice lasts, what
 * stopping does and how loud many voices get. Voices are started, blocks are mixed, and peaks and
 * voice counts are compared. The last test opens the SDL backend itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/ToneMixer.h"
#include "engine/runtime/Log.h"

using namespace hc;

namespace {

constexpr int kRate = 1000;  // 1 ms per sample keeps the numbers readable

float peak(const std::vector<float>& samples) {
  float p = 0.0f;
  for (float s : samples) p = std::max(p, std::abs(s));
  return p;
}

Voice tone(VoiceId id, double length, bool loop = false) {
  return Voice{id, AudioClip{"beep", length, 50.0f}, "Radio", loop, 1.0f};
}

TEST(ToneMixer, AVoiceSoundsForItsLengthThenEndsUnlessItLoops) {
  for (bool loop : {false, true}) {
    ToneMixer mixer(kRate);
    mixer.start(tone(1, 0.2, loop));
    // 200 samples at 1000 per second equal the tone's 0.2 s, so a voice that does not loop must be
    // gone by the second block.
    std::vector<float> block(200);
    mixer.mix(block.data(), block.size());
    EXPECT_GT(peak(block), 0.1f);
    EXPECT_LE(peak(block), 1.0f);
    EXPECT_LT(std::abs(block.front()), 0.01f);  // faded in, no click
    mixer.mix(block.data(), block.size());
    EXPECT_EQ(mixer.voiceCount(), loop ? 1u : 0u);
    EXPECT_EQ(peak(block) > 0.1f, loop);
  }
}

TEST(ToneMixer, StoppedVoicesFallSilentAndManyStayInRange) {
  ToneMixer mixer(kRate);
  for (VoiceId id = 1; id <= 20; ++id) mixer.start(tone(id, 1.0));
  std::vector<float> block(100);
  mixer.mix(block.data(), block.size());
  EXPECT_LE(peak(block), 1.0f);
  for (VoiceId id = 1; id <= 20; ++id) mixer.stop(id);
  mixer.mix(block.data(), block.size());
  // Exact zero: a stopped voice leaves no tail, and mix overwrites what the block held before.
  EXPECT_EQ(peak(block), 0.0f);
}

// SDL's dummy driver runs the whole output path without a sound card.
TEST(SdlAudioBackend, OpensAndPlaysOnTheDummyDriver) {
  // The variable must be set before open, where SDL picks its driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Log log;
  auto backend = SdlAudioBackend::open(log);
  if (!backend) GTEST_SKIP() << log.lines().front();
  const Voice voice = tone(1, 0.1);
  backend->play(voice);
  backend->pauseAll();
  backend->resumeAll();
  backend->stop(voice);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
