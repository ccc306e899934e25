/*
 * Lets particles fall onto a box floor and checks who is told of a hit, which colliders count, and
 * what a hit does to a particle. Objects passed to record add lines such as "Stream hit Floor" to
 * the shared hits list, which tests match after stepping the world. The floor is recorded as well,
 * so a message sent to it would show up as an extra line and break the exact matches. Loops over
 * cases switch the old emitter off and clear hits before the next case.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/physics/CharacterController.h"
#include "engine/runtime/MathUtil.h"
#include "tests/particles/ParticleFixture.h"

namespace hc::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A stream of water falling from 2 m onto a floor whose top is at 0.
class ParticleCollisionTest : public ParticleFixture {
 protected:
  void SetUp() override {
    floor.setTag("Floor");
    record(floor);  // must hear nothing: hits are told to the particle side
  }
  ParticleSystem& stream(const std::function<void(ParticleSystem&)>& setUp = {}) {
    ParticleSystem& s = emitter("Stream", {0.0f, 2.0f, 0.0f}, [&](ParticleSystem& p) {
      p.rateOverTime = 100.0f;
      p.startSpeed = 5.0f;
      p.shapeAngle = 10.0f;
      p.gravityModifier = 1.0f;
      p.transform().setRotation(eulerDegrees({-90.0f, 0.0f, 0.0f}));  // forward is down
      // Runs last, so a test's settings win over the defaults above.
      if (setUp) setUp(p);
    });
    return s;
  }
  // The hits of each of `count` steps, one list per step.
  std::vector<std::vector<std::string>> run(int count) {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < count; ++i) out.push_back(step());
    return out;
  }
  static float lowest(const ParticleSystem& s) {
    // Stays at 1e9 when there are no particles, which reads as nothing below the floor.
    float y = 1e9f;
    for (const Particle& p : s.particles()) y = std::min(y, p.position.y);
    return y;
  }

  // Built by the member initialiser, so it exists before SetUp tags it; a centre at -0.5 and a
  // height of 1 put its top at 0.
  GameObject& floor = box("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
};

TEST_F(ParticleCollisionTest, AStreamOnTheFloorTellsItsOwnObjectOncePerStep) {
  ParticleSystem& s = stream();
  std::string tagSeen;
  record(s.gameObject()).then = [&](GameObject& other) { tagSeen = other.tag(); };
  const auto perStep = run(40);
  const auto firstHit =
      std::find_if(perStep.begin(), perStep.end(), [](const auto& hits) { return !hits.empty(); });
  ASSERT_NE(firstHit, perStep.end());
  // From 2 m at 5 m/s plus gravity the fall takes about 0.31 s, some 15 steps of 0.02 s, so the
  // bound is a loose one.
  EXPECT_GT(firstHit - perStep.begin(), 5);  // the fall takes its time
  // At 100 a second two particles leave per step, yet each step from the first hit on must report
  // the floor exactly once.
  for (auto it = firstHit; it != perStep.end(); ++it)
    EXPECT_THAT(*it, ElementsAre("Stream hit Floor"));
  EXPECT_EQ(tagSeen, "Floor");
  EXPECT_GT(lowest(s), -1e-3f);  // none fell through
}

TEST_F(ParticleCollisionTest, OnlyTheChosenLayersAndSolidCollidersAreHit) {
  struct Case {
    const char* what;
    std::function<void(ParticleSystem&)> setUp;
    std::function<void()> world;
    bool hits;
  };
  const int water = *Layers().index("Water");
  const Case cases[] = {
      {"every layer by default", {}, {}, true},
      {"floor's layer in the mask",
       [](ParticleSystem& p) { p.collidesWith.bits = Layers::mask(Layers::kDefault); },
       {},
       true},
      {"floor's layer left out",
       [water](ParticleSystem& p) { p.collidesWith.bits = Layers::mask(water); },
       {},
       false},
      {"collisions off", [](ParticleSystem& p) { p.collisionEnabled = false; }, {}, false},
      {"floor is a trigger",
       {},
       [this] {
         // The collider is changed while its object is inactive, so it comes back already a
         // trigger.
         floor.SetActive(false);
         floor.GetComponent<BoxCollider>()->isTrigger = true;
         floor.SetActive(true);
       },
       false},
  };
  for (const Case& c : cases) {
    // Changes to the world are not undone, so the trigger case has to stay last.
    if (c.world) c.world();
    ParticleSystem& s = stream(c.setUp);
    record(s.gameObject());
    steps(60);
    EXPECT_EQ(!hits.empty(), c.hits) << c.what;
    // Where no hit is expected the particles must also have dropped below the floor, which rules
    // out hits that stop them silently.
    EXPECT_EQ(lowest(s) > -1e-3f, c.hits) << c.what;
    s.gameObject().SetActive(false);
    hits.clear();
  }
}

TEST_F(ParticleCollisionTest, ItsOwnColliderIsNoObstacle) {
  // A box around the first metre of the stream, as a water gun's stream may carry.
  ParticleSystem& s = stream(
      [](ParticleSystem& p) { p.gameObject().AddComponent<BoxCollider>().center = kForward; });
  record(s.gameObject());
  steps(40);
  EXPECT_THAT(hits, Contains("Stream hit Floor"));
  // Each also holds for an empty list, so the Contains check before it is needed.
  EXPECT_THAT(hits, Each("Stream hit Floor"));
}

TEST_F(ParticleCollisionTest, ACharacterInTheWayIsHit) {
  GameObject& player = world.createObject("Player");
  player.SetActive(false);
  player.transform().setPosition({0.0f, 0.0f, 0.0f});
  player.AddComponent<CharacterController>();
  player.SetActive(true);
  ParticleSystem& s = stream();
  record(s.gameObject());
  steps(40);
  // The floor is still there around the player, so other hits may be in the list too.
  EXPECT_THAT(hits, Contains("Stream hit Player"));
}

TEST_F(ParticleCollisionTest, BounceAndLifetimeLossDecideWhatIsLeftAfterAHit) {
  struct Case {
    float bounce;
    float lifetimeLoss;
    float upwardShare;  // of the speed into the floor
    int left;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f, 1}, {0.5f, 0.0f, 0.5f, 1}, {1.0f, 0.0f, 1.0f, 1}, {0.5f, 1.0f, 0.5f, 0}};
  for (const Case& c : cases) {
    // One drop let go 1 m above the floor.
    ParticleSystem& s = emitter("Drop", {0.0f, 1.0f, 0.0f}, [&](ParticleSystem& p) {
      p.rateOverTime = 0.0f;
      p.startSpeed = 0.0f;
      p.gravityModifier = 1.0f;
      p.bounce = c.bounce;
      p.lifetimeLoss = c.lifetimeLoss;
    });
    record(s.gameObject());
    s.Emit(1);
    float speedIn = 0.0f;
    // The limit counts world time over all cases together. A fall of 1 m takes about 0.45 s, so
    // four fit within 2 s; a fifth case would need a higher limit.
    while (hits.empty() && world.time().time() < 2.0) {
      // Read before the step, so at the hit it lacks that step's gravity; the check below adds
      // 9.81 · 0.02 ≈ 0.2 m/s to make up for it.
      speedIn = -s.particles().front().velocity.y;
      steps(1);
    }
    ASSERT_FALSE(hits.empty());
    // Even with a lifetimeLoss of 1 the particle stays in the list until the next step, so its
    // bounce can be read first.
    const Particle& p = s.particles().front();
    EXPECT_NEAR(p.velocity.y, c.upwardShare * (speedIn + 9.81f * 0.02f), 0.05f) << c.bounce;
    EXPECT_NEAR(p.position.y, 0.0f, 0.01f);
    steps(1);
    EXPECT_EQ(s.particleCount(), c.left) << c.lifetimeLoss;
    s.gameObject().SetActive(false);
    hits.clear();
  }
}

TEST_F(ParticleCollisionTest, ACallbackThatSwitchesTheStreamOffEndsTheCalls) {
  ParticleSystem& s = stream();
  // The first listener switches the object off during its call, so a single line in hits shows
  // that neither the second listener nor a later step was heard.
  record(s.gameObject()).then = [&s](GameObject&) { s.gameObject().SetActive(false); };
  record(s.gameObject());  // would be second in line
  steps(40);
  EXPECT_THAT(hits, ElementsAre("Stream hit Floor"));
  EXPECT_EQ(s.particleCount(), 0);
}

TEST_F(ParticleCollisionTest, NoHitsAtTimeScaleZero) {
  ParticleSystem& s = stream();
  record(s.gameObject());
  // Brings the stream down to the floor first, so the silence that follows comes from the time
  // scale and not from particles still falling.
  steps(40);
  world.time().setTimeScale(0.0f);
  EXPECT_THAT(run(10), Each(IsEmpty()));
}

}  // namespace
}  // namespace hc::test
