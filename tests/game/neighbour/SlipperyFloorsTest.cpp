#include <string>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Dialoges.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

// The levels' slippery floors as they ship: the neighbour brought onto one
// slips, lands on his back in a puff of dust and gets up again.
class SlipperyFloorsTest : public GameplayFixture {
 protected:
  GameObject& object(const std::string& path) {
    GameObject* o = world().findPath(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
  }
};

TEST_F(SlipperyFloorsTest, TheNeighbourSlipsWhereTheFloorIsSlippery) {
  struct Floor {
    int level;
    const char* what;
    std::string slippery;
    bool frightened;         // the trap under it also frightens him
    std::string shownLater;  // what the level shows only when he comes in late
  };
  const Floor floors[] = {
      {11, "the banana peel", "Level11/Trap/SlipZone", false, ""},
      {15, "the marbles outside the kitchen", "Level15/Marbles/Spill/SlipZone", true, ""},
      {17, "the marbles in the hall", "Level17/Marbles/Spill/SlipZone", false, ""},
      // Level 18 lets him in, with the way out, after its second scene.
      {18, "the oiled hall floor", "Level18/CheckPoints/OilSlick", false, "Level18/CheckPoints"},
  };
  for (const Floor& f : floors) {
    SCOPED_TRACE(f.what);
    playPastBriefing(f.level);
    seconds(3.5);  // the opening scene
    const std::string group = "Level" + std::to_string(f.level);
    if (!f.shownLater.empty()) object(f.shownLater).SetActive(true);
    GameObject& neighbour = object(group + "/Neighbour");
    neighbour.SetActive(true);
    const Animator& anim = *neighbour.GetComponent<Animator>();
    const ParticleSystem& dust = *object(group + "/Neighbour/Dust").GetComponent<ParticleSystem>();

    neighbour.transform().setPosition(object(f.slippery).transform().position());
    frames(3);
    EXPECT_EQ(anim.currentState(), "Slip");
    if (Dialoges* pop_ups = Dialoges::instance.get()) pop_ups->Dialogesoff();  // level 11's
    EXPECT_EQ(dust.particleCount(), 0);
    seconds(0.5);
    EXPECT_EQ(anim.currentState(), "SlipDown");
    EXPECT_GT(dust.particleCount(), 0);
    seconds(1.0);
    EXPECT_FALSE(anim.currentState().starts_with("Slip")) << anim.currentState();
    EXPECT_EQ(anim.GetBool("Frightened"), f.frightened);
  }
}

}  // namespace
}  // namespace hc::test
