/*
 * Checks when a source starts, stops and ends its clip, and what the backend is told about it.
 * Tests act on a source, step the world in tenths of a second, then compare isPlaying and the null
 * backend's lines, which record plays, stops and pauses in order. A clip that runs out leaves no
 * stop line, so the lines tell a natural end from a forced one. Most timings are set around the
 * half-second creak.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/ContactSound.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

using namespace hc;
using Lines = std::vector<std::string>;

namespace {

constexpr double kFrame = 0.1;

// A house with a door that creaks for half a second, heard through the null backend.
class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    auto backend = std::make_unique<NullAudioBackend>();
    // The pointer is taken before the backend is moved into the audio system, which the world then
    // owns; it stays usable as long as world_ keeps that system.
    backend_ = backend.get();
    AudioClips clips;
    clips.add(AudioClip{.name = "creak", .length = 0.5, .frequency = 300.0f});
    audio_ = &world_.addSystem(std::make_unique<AudioSystem>(std::move(backend), clips));
    GameObject& house = world_.createObject("House");
    door_ = &world_.createObject("Door");
    // The parent is what makes the backend's lines read "House/Door".
    door_->transform().setParent(&house.transform());
  }

  AudioSource& addSource(bool playOnAwake = false, bool loop = false) {
    auto& s = door_->AddComponent<AudioSource>();
    s.clip = "creak";
    s.playOnAwake = playOnAwake;
    s.loop = loop;
    return s;
  }
  void run(double seconds) {
    // The small slack absorbs rounding: ten additions of 0.1 come to just under 1.0, and without
    // it run(1.0) would take an eleventh step.
    for (double t = 0.0; t < seconds - 1e-9; t += kFrame) world_.step(kFrame);
  }

  World world_;
  NullAudioBackend* backend_;
  AudioSystem* audio_;
  GameObject* door_;
};

TEST_F(AudioTest, APlayedClipEndsAfterItsLengthUnlessItLoops) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    AudioSource& source = addSource(false, loop);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    run(0.4);
    EXPECT_TRUE(source.isPlaying());
    run(0.2);
    EXPECT_EQ(source.isPlaying(), loop);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Both passes use the same door, so the old source is destroyed and the world stepped once
    // before the next is added.
    world_.destroy(source);
    world_.step(kFrame);
  }
  // A clip that ended on its own is not stopped again.
  EXPECT_EQ(backend_->lines(), (Lines{"play creak on House/Door", "play creak on House/Door",
                                      "stop creak on House/Door"}));
}

TEST_F(AudioTest, PlayRestartsAndANewClipStopsTheOldOne) {
  AudioSource& source = addSource();
  source.Play();
  run(0.3);
  source.Play();
  run(0.3);
  EXPECT_TRUE(source.isPlaying());  // 0.3 s into its second start
  // Changing the clip stops the voice but does not start the new clip: the last line is a stop,
  // with no play of "slam".
  source.setClip("slam");
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend_->lines(), (Lines{"play creak on House/Door", "stop creak on House/Door",
                                      "play creak on House/Door", "stop creak on House/Door"}));
}

TEST_F(AudioTest, PlayOnAwakeFollowsTheObjectsActivity) {
  // The door is off before the source is added, so nothing may sound until SetActive(true) starts
  // it.
  door_->SetActive(false);
  AudioSource& source = addSource(true);
  EXPECT_TRUE(backend_->lines().empty());
  door_->SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  door_->SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // A disabled source stays silent when its object comes back, hence a single play and stop pair
  // in the lines.
  source.setEnabled(false);
  door_->SetActive(true);
  EXPECT_EQ(backend_->lines(), (Lines{"play creak on House/Door", "stop creak on House/Door"}));
}

// A door's creak goes on after its leaf is swapped away; a loop never does.
TEST_F(AudioTest, OnlyAOneShotThatPlaysOutOutlivesItsHiddenObject) {
  const struct {
    const char* name;
    bool playsOut;
    bool loop;
    bool heardHidden;
  } cases[] = {{"plain", false, false, false},
               {"plays out", true, false, true},
               {"plays out, looping", true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous pass left the door hidden, and this source must start on a visible one.
    door_->SetActive(true);
    AudioSource& source = addSource(false, c.loop);
    source.playsOut = c.playsOut;
    source.Play();
    run(0.2);
    door_->SetActive(false);
    EXPECT_EQ(source.isPlaying(), c.heardHidden);
    // 0.2 s before hiding and 0.4 s after make 0.6 s, past the clip's 0.5 s.
    run(0.4);
    EXPECT_FALSE(source.isPlaying());  // a one-shot still ends with its clip
    world_.destroy(source);
    world_.step(kFrame);
  }
}

TEST_F(AudioTest, TheGlobalPauseHoldsEveryVoiceInPlace) {
  AudioSource& source = addSource();
  source.Play();
  run(0.2);
  audio_->setPaused(true);
  // Pausing twice must reach the backend once; the lines below hold a single "pause all".
  audio_->setPaused(true);
  EXPECT_TRUE(audio_->paused());
  EXPECT_FALSE(source.isPlaying());
  // Ten times the clip's length passes here, yet none of it counts towards the clip.
  run(5.0);
  audio_->setPaused(false);
  EXPECT_TRUE(source.isPlaying());
  run(0.2);
  EXPECT_TRUE(source.isPlaying());  // 0.4 s of its 0.5 s heard
  run(0.2);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(backend_->lines(), (Lines{"play creak on House/Door", "pause all", "resume all"}));
}

TEST_F(AudioTest, APlayAskedForWhilePausedIsHeardFromTheStartOnResume) {
  AudioSource& source = addSource();
  audio_->setPaused(true);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  run(1.0);
  audio_->setPaused(false);
  // Had the paused second counted, the clip would be over; 0.4 s after the resume it still has 0.1
  // s left.
  run(0.4);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, SoundKeepsRealTimeWhenTheGameIsTimeScaledToZero) {
  AudioSource& source = addSource();
  // The scale stops game time, but 0.6 s of steps must still carry the clip past its end.
  world_.time().setTimeScale(0.0f);
  source.Play();
  run(0.6);
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSourceAlone, IsSilentWithoutAnAudioSystem) {
  World world;
  auto& source = world.createObject("Radio").AddComponent<AudioSource>();
  source.clip = "music";
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  source.Stop();
}

TEST_F(AudioTest, RegisteredWithSceneFieldsAndBindablePlayAndStop) {
  TypeRegistry registry;
  registerAudioTypes(registry);
  const TypeInfo* type = registry.find("AudioSource");
  ASSERT_NE(type, nullptr);
  for (const char* field : {"clip", "playOnAwake", "loop", "volume", "playsOut"})
    EXPECT_NE(type->field(field), nullptr) << field;

  AudioSource& source = addSource();
  // The methods are looked up by name and invoked through the registry, and must act on the source
  // just as direct calls do.
  type->method("Play")->invoke(source, 0);
  EXPECT_TRUE(source.isPlaying());
  type->method("Stop")->invoke(source, 0);
  EXPECT_FALSE(source.isPlaying());
}

// A contact sounds once per interval; particles count only when asked for.
TEST_F(AudioTest, AContactSoundsAtMostOncePerIntervalAndParticlesOnlyWhenAsked) {
  GameObject& floor = world_.createObject("Floor");
  auto& bump = door_->AddComponent<ContactSound>();
  bump.clip = "creak";
  bump.interval = 0.3f;
  bump.OnCollisionEnter(floor);
  // This second contact comes at the same moment as the first, inside the 0.3 s interval, so it
  // adds no line.
  bump.OnCollisionEnter(floor);
  bump.OnParticleCollision(floor);
  run(0.4);
  bump.OnCollisionEnter(floor);
  // The plays are 0.4 s apart and the creak lasts 0.5 s, yet no stop lies between them: a new
  // contact does not cut off the earlier sound.
  EXPECT_EQ(backend_->lines(), (Lines{"play creak on House/Door", "play creak on House/Door"}));
  bump.particles = true;
  run(0.4);
  bump.OnParticleCollision(floor);
  EXPECT_EQ(backend_->lines().size(), 3u);
}

}  // namespace
