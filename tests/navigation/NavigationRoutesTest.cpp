// Long routes and a changing house: kept paths, doors that close and open,
// many agents.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/BoxCollider.h"
#include "tests/navigation/NavigationFixture.h"

namespace hc {
namespace {

class RoutesFixture : public NavigationFixture {
 public:
  // Frames until the agent stands at `goal`, handed the destination by
  // `steer` every frame (and once before the first); nothing when it is not
  // there within `seconds`.
  template <class Steer>
  std::optional<int> framesToReach(NavMeshAgent& agent, const glm::vec3& goal, Steer steer,
                                   double seconds = 200.0) {
    steer(0);
    for (int frame = 1; frame <= static_cast<int>(seconds / kFrame); ++frame) {
      steer(frame);
      world.step(kFrame);
      if (glm::distance(agent.transform().position(), goal) < kReached) return frame;
    }
    return std::nullopt;
  }

  // An agent at `from` in `house`, loaded now, heading for `to` for `seconds`.
  NavMeshAgent& setOff(TriangleMesh house, const glm::vec3& from, const glm::vec3& to,
                       double seconds) {
    geometry = std::move(house);
    NavMeshAgent& agent = spawnAgent(from);
    loadScene();
    agent.SetDestination(to);
    run(seconds);
    return agent;
  }

  // A closed door leaf: a collider that agents must walk around while it is
  // there, as a scene would mark it.
  GameObject& addDoor(const navtest::Box& leaf) {
    GameObject& door = world.createObject("Door");
    door.SetActive(false);
    door.transform().setPosition(0.5f * (leaf.min + leaf.max));
    auto& collider = door.AddComponent<BoxCollider>();
    collider.size = leaf.max - leaf.min;
    collider.navObstacle = true;
    door.SetActive(true);
    return door;
  }
};

class NavigationRoutesTest : public RoutesFixture, public ::testing::Test {};

struct SteerCase {
  const char* name;
  float jitter;  // metres the handed destination wanders around the goal
};
class NavigationMazeTest : public RoutesFixture, public ::testing::TestWithParam<SteerCase> {};

// A chaser handed its quarry's place every frame must keep its route through
// the maze rather than set out anew each frame.
TEST_P(NavigationMazeTest, DestinationHandedEveryFrameKeepsTheRoute) {
  using namespace navtest::maze;
  const float jitter = GetParam().jitter;
  auto framesFor = [&](bool everyFrame) -> std::optional<int> {
    RoutesFixture run;
    run.geometry = navtest::mazeHouse();
    NavMeshAgent& agent = run.spawnAgent(kStart);
    run.loadScene();
    return run.framesToReach(agent, kGoal, [&](int frame) {
      if (frame > 0 && !everyFrame) return;
      const float wobble = (frame % 2 == 0 ? 1.0f : -1.0f) * jitter;
      agent.SetDestination(kGoal + glm::vec3(wobble, 0.0f, 0.0f));
    });
  };
  const auto once = framesFor(false);
  const auto everyFrame = framesFor(true);
  ASSERT_TRUE(once) << "the maze has a way through";
  ASSERT_TRUE(everyFrame);
  // The way is eleven times the straight line: about 85 s at 3.5 m/s.
  EXPECT_GT(*once * kFrame, 60.0);
  EXPECT_LE(*everyFrame, 1.2 * *once);
}

INSTANTIATE_TEST_SUITE_P(Maze, NavigationMazeTest,
                         ::testing::Values(SteerCase{"Same", 0.0f}, SteerCase{"NearlySame", 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationRoutesTest, DestinationMovedFarReplansTheRoute) {
  using namespace navtest::maze;
  NavMeshAgent& agent = setOff(navtest::mazeHouse(), kStart, kGoal, 2.0);
  ASSERT_GT(agent.velocity().x, 1.0f) << "heading along the first lane";
  const glm::vec3 back{0.8f, 0.0f, kStart.z};  // behind it, in the same lane
  EXPECT_TRUE(walkTo(agent, back, 5.0));
}

struct BlockCase {
  const char* name;
  bool movedIn;  // the leaf starts out of the way and is pushed into the doorway after the load
};
class NavigationBlockTest : public RoutesFixture, public ::testing::TestWithParam<BlockCase> {};

TEST_P(NavigationBlockTest, BlockedDoorwaySendsTheAgentTheOtherWay) {
  using namespace navtest::doors;
  const glm::vec3 aside{-3.0f, 0.0f, 3.0f};
  const bool moved = GetParam().movedIn;
  GameObject& leaf =
      addDoor(moved ? navtest::Box{kNearDoor.min + aside, kNearDoor.max + aside} : kNearDoor);
  NavMeshAgent& agent = setOff(navtest::twoDoorHouse(), kLeft, kRight, 0.5);
  if (moved) leaf.transform().setPosition(0.5f * (kNearDoor.min + kNearDoor.max));
  float farthestZ = 0.0f;
  for (double t = 0.0; t < 15.0; t += kFrame) {
    world.step(kFrame);
    farthestZ = std::max(farthestZ, agent.transform().position().z);
  }
  EXPECT_LT(glm::distance(agent.transform().position(), kRight), kReached);
  EXPECT_GT(farthestZ, 3.9f) << "through the far door";
}

INSTANTIATE_TEST_SUITE_P(Doors, NavigationBlockTest,
                         ::testing::Values(BlockCase{"ClosedFromTheStart", false},
                                           BlockCase{"PushedIntoTheDoorway", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationRoutesTest, DoorOpenedAtRunTimeLetsTheAgentThroughAtOnce) {
  using namespace navtest::doors;
  GameObject& nearDoor = addDoor(kNearDoor);
  addDoor(kFarDoor);
  NavMeshAgent& agent = setOff(navtest::twoDoorHouse(), kLeft, kRight, 5.0);
  // Out of reach: it waits at the nearest point, before the near door.
  const glm::vec3 waiting = agent.transform().position();
  EXPECT_LT(waiting.x, 6.0f);
  EXPECT_LT(glm::distance(waiting, glm::vec3(6.0f, 0.0f, 1.5f)), 0.8f);
  EXPECT_LT(glm::length(agent.velocity()), 0.05f);

  nearDoor.SetActive(false);
  world.step(kFrame);
  world.step(kFrame);
  EXPECT_GT(agent.velocity().x, 0.1f) << "on its way through within two frames";
  EXPECT_TRUE(walkTo(agent, kRight, 5.0));
}

TEST_F(NavigationRoutesTest, DoorClosedAtRunTimeBlocksTheWayAhead) {
  using namespace navtest::doors;
  NavMeshAgent& agent = setOff(navtest::twoDoorHouse(), kLeft, kRight, 0.3);
  GameObject& door = addDoor(kNearDoor);
  addDoor(kFarDoor);
  run(5.0);
  EXPECT_LT(agent.transform().position().x, 6.0f);
  door.SetActive(false);
  EXPECT_TRUE(walkTo(agent, kRight, 5.0));
}

// The flag only says whether the collider joins: once it has, destroying it
// takes the obstacle with it whatever the flag says by then.
TEST_F(NavigationRoutesTest, DestroyedDoorOpensTheWayEvenWithItsFlagCleared) {
  using namespace navtest::doors;
  GameObject& door = addDoor(kNearDoor);
  addDoor(kFarDoor);
  NavMeshAgent& agent = setOff(navtest::twoDoorHouse(), kLeft, kRight, 1.0);
  door.GetComponent<BoxCollider>()->navObstacle = false;
  world.destroy(door);
  EXPECT_TRUE(walkTo(agent, kRight, 5.0));
}

// Room for every agent of the scene, and more for those switched on later.
TEST_F(NavigationRoutesTest, EveryAgentWalksHoweverManyThereAre) {
  geometry = navtest::boxesToMesh({{{0.0f, -0.2f, 0.0f}, {12.0f, 0.0f, 12.0f}}});
  std::vector<NavMeshAgent*> agents;
  auto spawnRow = [&](int row) {
    for (int j = 0; j < 10; ++j) {
      const glm::vec3 at{0.8f + 0.8f * static_cast<float>(row), 0.0f,
                         1.0f + 0.8f * static_cast<float>(j)};
      NavMeshAgent& a = spawnAgent(at);
      a.radius = 0.1f;
      agents.push_back(&a);
    }
  };
  for (int row = 0; row < 10; ++row) spawnRow(row);
  loadScene();
  EXPECT_GE(nav.crowdCapacity(), 100);
  for (int row = 10; row < 13; ++row) spawnRow(row);  // switched on after the load
  std::vector<glm::vec3> starts;
  for (NavMeshAgent* a : agents) {
    starts.push_back(a->transform().position());
    a->SetDestination(a->transform().position() + glm::vec3(0.0f, 0.0f, 0.5f));
  }
  run(1.0);
  for (std::size_t i = 0; i < agents.size(); ++i)
    EXPECT_GT(glm::distance(agents[i]->transform().position(), starts[i]), 0.1f) << "agent " << i;
}

}  // namespace
}  // namespace hc
