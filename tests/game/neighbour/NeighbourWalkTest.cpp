/*
 * Walks the neighbour's navigation agent through the sandbox house to check which places it can
 * reach and when. The fixture hands the agent a destination, then steps frames until the object is
 * near it or the time runs out. Two tests walk the agent alone; the last turns NeighbourAi back on
 * and lets it chase the player up to the ledge.
 */
#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "game/neighbour/NeighbourAi.h"
#include "tests/game/player/SandboxGame.h"

namespace hc::test {
namespace {

// The neighbour's agent on the sandbox's real navigation mesh, with the
// neighbour's own steering switched off so that only the agent walks.
class NeighbourWalkTest : public SandboxGame {
 protected:
  void SetUp() override {
    SandboxGame::SetUp();
    NeighbourAi::instance->setEnabled(false);
    agent().speed = 3.5f;
    agent().isStopped = false;
  }
  NavMeshAgent& agent() { return component<NavMeshAgent>("Neighbour"); }
  glm::vec3 position() { return object("Neighbour").transform().position(); }

  // Walks for up to `limit` seconds of game time; true once within 0.3 m.
  bool walkTo(glm::vec3 goal, double limit = 25.0) {
    agent().SetDestination(goal);
    for (int frame = 0; frame < static_cast<int>(limit / kFrame); ++frame) {
      frames(1);
      if (glm::distance(position(), goal) < 0.3f) return true;
    }
    return false;
  }
};

constexpr glm::vec3 kUpperFloor{4.0f, 2.0f, -5.0f};
constexpr glm::vec3 kLeftRoom{-4.0f, 0.0f, 3.0f};
constexpr glm::vec3 kLedgeTop{-6.75f, 1.0f, -4.75f};

TEST_F(NeighbourWalkTest, ClimbsTheStairsAndWalksThroughTheDoorway) {
  EXPECT_TRUE(walkTo(kUpperFloor));
  EXPECT_TRUE(walkTo(kLeftRoom));
  EXPECT_LT(position().x, 0.0f);
}

TEST_F(NeighbourWalkTest, ReachesTheLedgeOnlyWhileTheShortcutIsOpen) {
  ASSERT_TRUE(walkTo(kLeftRoom));
  EXPECT_FALSE(walkTo(kLedgeTop, 10.0));
  // The left room is at height 0 and the ledge at 1, so staying under 0.5 shows he is still below,
  // not merely stopped short on top.
  EXPECT_LT(position().y, 0.5f);
  object("Shortcuts").SetActive(true);
  EXPECT_TRUE(walkTo(kLedgeTop));
}

TEST_F(NeighbourWalkTest, AChasingNeighbourOpensTheShortcutAndCatchesThePlayerOnTheLedge) {
  NeighbourAi& ai = *NeighbourAi::instance;
  ai.setEnabled(true);
  ai.chase_Distance = ai.current_Chase_Distance = 2000.0f;
  object("Player").transform().setPosition(kLedgeTop + glm::vec3(-0.4f, 0.02f, 0.0f));
  frames(2);
  EXPECT_TRUE(object("Shortcuts").activeSelf());
  // Allows at most 1800 frames and stops once the player is deactivated, so the height checked
  // below is that of the catch.
  for (int frame = 0; frame < 30 * 60 && object("Player").activeSelf(); ++frame) frames(1);
  EXPECT_FALSE(object("Player").activeSelf());
  EXPECT_GT(position().y, 0.9f);
}

}  // namespace
}  // namespace hc::test
