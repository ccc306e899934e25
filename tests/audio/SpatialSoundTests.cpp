/*
 * Checks what each ear hears from where a source stands, how loud its bus is and which way the
 * listener faces. The fixture plays a recording of constant level through the audio system into
 * the null backend, whose last mix is averaged per ear, so a gain can be read straight from the
 * result. Later tests compare whole runs sample by sample and try the distance and pan functions
 * on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundPlacement.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

using namespace hc;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Ears {
  double left = 0.0;
  double right = 0.0;
};

// A radio humming at a steady level, heard through the null backend by a
// listener standing at the origin looking down -z.
class SpatialSoundTest : public testing::Test {
 protected:
  SpatialSoundTest() {
    auto backend = std::make_unique<NullAudioBackend>();
    backend_ = backend.get();
    AudioClips clips;
    // One second at a constant 0.5, so a heard level of 0.5 means a gain of 1. Both clips share
    // these samples and differ in their bus.
    auto hum = std::make_shared<SampleBuffer>(SampleBuffer{8000, std::vector<float>(8000, 0.5f)});
    clips.add(AudioClip{"hum", hum->seconds(), 440.0f, hum, AudioBus::Effects});
    clips.add(AudioClip{"tune", hum->seconds(), 440.0f, hum, AudioBus::Music});
    audio_ = &world_.addSystem(std::make_unique<AudioSystem>(std::move(backend), clips));
    // The finder reads listener_ whenever it is called, so a test can turn or remove the listener
    // while the world is running.
    audio_->setListenerFinder([this](const World&) { return listener_; });
    radio_ = &world_.createObject("Radio");
  }

  AudioSource& addSource(const char* clip, bool spatial) {
    auto& s = radio_->AddComponent<AudioSource>();
    s.clip = clip;
    s.playOnAwake = false;
    // Looping keeps the one-second clip sounding however many frames a test steps through.
    s.loop = true;
    s.spatial = spatial;
    s.minDistance = 1.0f;
    s.maxDistance = 20.0f;
    return s;
  }
  // The mean level in each ear over a frame, after a frame to settle the
  // eased gains.
  Ears heardFrom(const glm::vec3& at) {
    radio_->transform().setPosition(at);
    world_.step(kFrame);
    world_.step(kFrame);
    Ears e;
    const std::vector<float>& mix = backend_->lastMix();
    // Samples alternate left and right, so the index moves by two and the mean divides by half the
    // size.
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
      e.left += std::abs(mix[i]);
      e.right += std::abs(mix[i + 1]);
    }
    const double frames = static_cast<double>(mix.size() / 2);
    return {e.left / frames, e.right / frames};
  }

  World world_;
  NullAudioBackend* backend_;
  AudioSystem* audio_;
  GameObject* radio_;
  // Empty stands for having no listener at all.
  std::optional<Listener> listener_ = Listener{};
};

TEST_F(SpatialSoundTest, GainFallsWithDistanceAndPanFollowsTheSide) {
  addSource("hum", true).Play();
  const Ears near = heardFrom({0.0f, 0.0f, -0.5f});
  const Ears mid = heardFrom({0.0f, 0.0f, -4.0f});
  const Ears far = heardFrom({0.0f, 0.0f, -12.0f});
  // 25 lies beyond the maxDistance of 20, so the silence must be exact, not just faint.
  const Ears gone = heardFrom({0.0f, 0.0f, -25.0f});
  EXPECT_NEAR(near.left, 0.5, 0.01);  // within minDistance: full volume in both ears
  EXPECT_NEAR(near.right, 0.5, 0.01);
  EXPECT_GT(near.left, mid.left);
  EXPECT_GT(mid.left, far.left);
  EXPECT_GT(far.left, 0.0);
  EXPECT_EQ(gone.left + gone.right, 0.0);

  const Ears right = heardFrom({3.0f, 0.0f, 0.0f});
  const Ears left = heardFrom({-3.0f, 0.0f, 0.0f});
  EXPECT_GT(right.right, 3.0 * right.left);
  EXPECT_GT(left.left, 3.0 * left.right);
  // Mirrored places must give mirrored levels, so neither ear is favoured.
  EXPECT_NEAR(right.right, left.left, 1e-4);

  // Turning round puts the same source in the other ear.
  listener_->rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  // After half a turn about the vertical axis, +x is on the listener's left.
  const Ears turned = heardFrom({3.0f, 0.0f, 0.0f});
  EXPECT_GT(turned.left, 3.0 * turned.right);
}

TEST_F(SpatialSoundTest, FlatSourcesIgnoreThePlaceAndEveryBusHasItsOwnVolume) {
  addSource("tune", false).Play();
  // 40 is twice maxDistance; a spatial source would be silent here.
  const Ears far = heardFrom({40.0f, 0.0f, 0.0f});
  EXPECT_NEAR(far.left, 0.5, 0.01);
  EXPECT_NEAR(far.right, 0.5, 0.01);
  audio_->setVolume(AudioBus::Effects, 0.0f);
  EXPECT_NEAR(heardFrom({40.0f, 0.0f, 0.0f}).left, 0.5, 0.01);
  // The constant 0.5 times a volume of 0.25 gives the 0.125 expected next.
  audio_->setVolume(AudioBus::Music, 0.25f);
  EXPECT_NEAR(heardFrom({40.0f, 0.0f, 0.0f}).right, 0.125, 0.01);
  // Volumes above 1 are clamped: 7 is stored as 1.
  audio_->setVolume(AudioBus::Music, 7.0f);
  EXPECT_EQ(audio_->volume(AudioBus::Music), 1.0f);
  // The effects bus was muted above and must be restored, or the hum added next would not be
  // heard.
  audio_->setVolume(AudioBus::Effects, 1.0f);
  listener_.reset();  // no camera: still heard, flat
  addSource("hum", true).Play();
  // The tune and the hum add up, 0.5 + 0.5 = 1.0; without a listener the distance of 40 takes
  // nothing from the spatial hum.
  EXPECT_NEAR(heardFrom({40.0f, 0.0f, 0.0f}).left, 1.0, 0.01);
}

// The same play on two runs gives the same samples, so what a headless run
// would have sounded like can be checked.
TEST(NullAudioBackend, MixesTheSameOnEveryRun) {
  // Each call builds its own world and backend, so no state carries over from one run to the next.
  const auto run = [](const glm::vec3& from) {
    World world;
    auto backend = std::make_unique<NullAudioBackend>();
    NullAudioBackend* out = backend.get();
    auto& audio = world.addSystem(std::make_unique<AudioSystem>(std::move(backend), AudioClips{}));
    audio.setListenerFinder([](const World&) { return std::optional<Listener>(Listener{}); });
    GameObject& bell = world.createObject("Bell");
    bell.transform().setPosition(from);
    auto& s = bell.AddComponent<AudioSource>();
    s.clip = "ring";
    s.spatial = true;
    s.Play();
    std::vector<float> heard;
    for (int f = 0; f < 30; ++f) {
      world.step(kFrame);
      // The bell moves after the step, so a new place is first heard in the following frame.
      bell.transform().setPosition(from + glm::vec3(0.1f * static_cast<float>(f), 0.0f, 0.0f));
      // lastMix covers the latest step, so it is appended each frame to keep the whole half
      // second.
      heard.insert(heard.end(), out->lastMix().begin(), out->lastMix().end());
    }
    return heard;
  };
  const std::vector<float> first = run({-1.0f, 0.0f, -2.0f});
  EXPECT_GT(first.size(), 2u * 300u);  // half a second at the null backend's rate
  // The samples are compared exactly, with no tolerance, so any drift between runs fails.
  EXPECT_EQ(first, run({-1.0f, 0.0f, -2.0f}));
  EXPECT_NE(first, run({1.0f, 0.0f, -2.0f}));
}

TEST(SoundPlacement, DistanceGainIsFullNearSilentFarAndFallsBetween) {
  const SoundPlacement p{true, 2.0f, 10.0f};
  EXPECT_EQ(distanceGain(0.0f, p), 1.0f);
  EXPECT_EQ(distanceGain(2.0f, p), 1.0f);
  EXPECT_EQ(distanceGain(10.0f, p), 0.0f);
  EXPECT_EQ(distanceGain(50.0f, p), 0.0f);
  float last = 1.0f;
  // From 2.5 to 9.5 each half unit must be strictly quieter than the one before.
  for (float d = 2.5f; d < 10.0f; d += 0.5f) {
    EXPECT_LT(distanceGain(d, p), last) << d;
    last = distanceGain(d, p);
  }
  const SoundPlacement backwards{true, 5.0f, 1.0f};  // a scene typo: no division by zero
  // 3 is past the far bound of 1 but within the near bound of 5, and the near bound wins.
  EXPECT_EQ(distanceGain(3.0f, backwards), 1.0f);
  EXPECT_EQ(distanceGain(6.0f, backwards), 0.0f);
  // A source exactly at the listener has no direction, so it must sit in the centre.
  EXPECT_EQ(panOf(Listener{}, glm::vec3(0.0f)), 0.0f);
}

}  // namespace
