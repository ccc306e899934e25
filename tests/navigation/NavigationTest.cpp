/*
 * Walks agents through the two-room test house and checks where they end up, with and without
 * off-mesh links, and queries paths and nearest points directly. Agents and links are placed and
 * configured before loadScene, because queries made earlier find no mesh. A test then sets a
 * destination, advances the world and compares positions with the house constants. Numbers such as
 * the wall at x 6 and the doorway at z 2.55 to 3.45 follow from that geometry and must change with
 * it.
 */
#include "engine/navigation/NavigationSystem.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/runtime/MathUtil.h"
#include "tests/navigation/NavigationFixture.h"

namespace hc {
namespace {

using namespace navtest::house;

class NavigationTest : public NavigationFixture, public ::testing::Test {};

struct WalkCase {
  const char* name;
  glm::vec3 destination;
};
class NavigationWalkTest : public NavigationFixture, public ::testing::TestWithParam<WalkCase> {};

TEST_P(NavigationWalkTest, ReachesTheDestinationFacingItsWay) {
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  loadScene();
  agent.SetDestination(GetParam().destination);
  // The right room is about 5 m away in a straight line and the landing farther, so at 3.5 m/s the
  // agent is still under way after one second and has a velocity to compare its facing with.
  run(1.0);
  EXPECT_LT(angleDegrees(agent.transform().forward(), flat(agent.velocity())), 20.0f);
  EXPECT_TRUE(walkTo(agent, GetParam().destination));
}

INSTANTIATE_TEST_SUITE_P(House, NavigationWalkTest,
                         ::testing::Values(WalkCase{"OtherRoom", kRightRoom},
                                           WalkCase{"StairsToLanding", kLanding}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
  const char* name;
  bool activeAtLoad;
  // Flips the state once after loading, so Deactivated (true, true) ends switched off and
  // Activated (false, true) ends switched on.
  bool toggledAfterLoad;
};
class OffMeshLinkTest : public NavigationFixture, public ::testing::TestWithParam<LinkCase> {};

TEST_P(OffMeshLinkTest, LedgeIsReachableExactlyWhileTheLinkIsActive) {
  const LinkCase& c = GetParam();
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  GameObject& link = addLedgeLink();
  link.SetActive(c.activeAtLoad);
  loadScene();
  if (c.toggledAfterLoad) link.SetActive(!c.activeAtLoad);
  // The expected result is read from the link object's final state, so the cases need no result of
  // their own.
  EXPECT_EQ(walkTo(agent, kLedgeTop), link.activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Ledge, OffMeshLinkTest,
                         ::testing::Values(LinkCase{"Active", true, false},
                                           LinkCase{"Deactivated", true, true},
                                           LinkCase{"Inactive", false, false},
                                           LinkCase{"Activated", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LinkUseCase {
  const char* name;
  bool downward;  // the link starts on the ledge
  bool bidirectional;
  int area;
  // One bit per area: -1 has every bit set, 1 admits area 0 alone, and 1 | (1 << 3) = 9 admits
  // areas 0 and 3.
  int agentMask;
  glm::vec3 from, to;
  bool reaches;
};
class OffMeshLinkUseTest : public NavigationFixture,
                           public ::testing::TestWithParam<LinkUseCase> {};

TEST_P(OffMeshLinkUseTest, TakenOnlyWhereItsAreaAndDirectionAllow) {
  const LinkUseCase& c = GetParam();
  NavMeshAgent& agent = spawnAgent(c.from);
  agent.areaMask = c.agentMask;
  auto* link = addLedgeLink(c.downward).GetComponent<OffMeshLink>();
  // Direction and area are set before loadScene, so the link is already in its final form when the
  // scene loads.
  link->bidirectional = c.bidirectional;
  link->area = c.area;
  loadScene();
  EXPECT_EQ(walkTo(agent, c.to), c.reaches);
}

// Differs from area 0, so a mask can shut out the ladder and still leave the floor walkable.
constexpr int kLadderArea = 3;
// The one-way pair starts its link on the ledge with bidirectional off, so the same link must
// carry an agent down and refuse to carry one up.
INSTANTIATE_TEST_SUITE_P(
    Ledge, OffMeshLinkUseTest,
    ::testing::Values(
        LinkUseCase{"LadderUp", false, true, kLadderArea, -1, kLeftRoom, kLedgeTop, true},
        LinkUseCase{"LadderDown", false, true, kLadderArea, -1, kLedgeTop, kLeftRoom, true},
        LinkUseCase{"LadderInTheMask", false, true, kLadderArea, 1 | (1 << kLadderArea), kLeftRoom,
                    kLedgeTop, true},
        LinkUseCase{"LadderOutsideTheMask", false, true, kLadderArea, 1, kLeftRoom, kLedgeTop,
                    false},
        LinkUseCase{"OneWayDrop", true, false, 0, -1, kLedgeTop, kLeftRoom, true},
        LinkUseCase{"NoClimbUpAOneWayDrop", true, false, 0, -1, kLeftRoom, kLedgeTop, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, WithoutALinkTheLedgeStaysOutOfReach) {
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  loadScene();
  EXPECT_FALSE(walkTo(agent, kLedgeTop));
  // Not arriving is not enough: the ledge top is at y 1, so a height near 0 shows that the agent
  // stayed on the floor.
  EXPECT_NEAR(agent.transform().position().y, 0.0f, 0.1f);
}

struct StopCase {
  const char* name;
  bool zeroVelocity;
  float maxDrift;  // metres after the stop
};
class NavMeshAgentStopTest : public NavigationFixture, public ::testing::TestWithParam<StopCase> {};

TEST_P(NavMeshAgentStopTest, HoldsUntilResumed) {
  const StopCase& c = GetParam();
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  loadScene();
  agent.SetDestination(kRightRoom);
  run(1.0);
  // The drift limits mean something only if the agent was really moving when it was stopped, so a
  // slow agent ends the case here.
  ASSERT_GT(glm::length(agent.velocity()), 1.0f);
  agent.isStopped = true;
  // isStopped alone leaves the present velocity to be braked off; clearing it as well is what lets
  // AtOnce demand a drift of at most 1e-4 m.
  if (c.zeroVelocity) agent.setVelocity(glm::vec3(0.0f));
  const glm::vec3 stoppedAt = agent.transform().position();
  // Braking from 3.5 m/s at 8 m/s² takes about 0.44 s, so after two seconds both cases must be at
  // rest.
  run(2.0);
  EXPECT_LE(glm::distance(agent.transform().position(), stoppedAt), c.maxDrift);
  EXPECT_LT(glm::length(agent.velocity()), 1e-3f);
  // The destination outlives the stop, and the remaining distance is compared with the straight
  // line to it, not with the length of the way through the doorway.
  EXPECT_NEAR(agent.remainingDistance(), glm::distance(agent.transform().position(), kRightRoom),
              0.1f);
  agent.isStopped = false;
  EXPECT_TRUE(walkTo(agent, kRightRoom));
}

// Without the velocity reset the agent brakes at its acceleration:
// 3.5² / (2 · 8) ≈ 0.77 m.
INSTANTIATE_TEST_SUITE_P(Stop, NavMeshAgentStopTest,
                         ::testing::Values(StopCase{"AtOnce", true, 1e-4f},
                                           StopCase{"Braking", false, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, StopsWithinTheStoppingDistance) {
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  agent.stoppingDistance = 1.5f;
  loadScene();
  agent.SetDestination(kRightRoom);
  run(15.0);
  // Needs both bounds: the upper one shows that the agent came close enough, the lower one that it
  // did not walk on to the point itself. Braking begun exactly 1.5 m away would leave about 0.73
  // m.
  const float left = glm::distance(agent.transform().position(), kRightRoom);
  EXPECT_GT(left, 0.5f);  // braking from 3.5 m/s covers about 0.77 m
  EXPECT_LE(left, agent.stoppingDistance);
  EXPECT_NEAR(agent.remainingDistance(), left, 0.1f);
}

TEST_F(NavigationTest, SwitchedOffAgentStaysAndResumesFromWhereItsObjectIs) {
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  NavMeshAgent& other = spawnAgent(kRightRoom);
  loadScene();
  agent.SetDestination(kLanding);
  run(0.5);
  agent.setEnabled(false);
  const glm::vec3 heldAt = agent.transform().position();
  other.SetDestination(heldAt);  // walks into it: nothing may push it
  run(5.0);
  // Compared exactly, since neither its own unfinished walk nor the other agent may shift it at
  // all.
  EXPECT_EQ(agent.transform().position(), heldAt);

  const glm::vec3 elsewhere{8.0f, 0.0f, 1.0f};
  agent.transform().setPosition(elsewhere);
  agent.setEnabled(true);
  // A single step shows whether the agent takes up the object's new position or drags the object
  // back to where it was switched off. The 0.1 m margin leaves room for the start of the walk.
  world.step(kFrame);
  EXPECT_LT(glm::distance(agent.transform().position(), elsewhere), 0.1f);
  EXPECT_TRUE(walkTo(agent, kLanding));
}

TEST_F(NavigationTest, TeleportedAgentCarriesOnFromItsNewPlace) {
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  loadScene();
  agent.SetDestination(kLanding);
  run(0.5);
  const glm::vec3 elsewhere{8.0f, 0.0f, 1.0f};
  // Unlike in the test above, the agent stays enabled and is in the middle of a walk when its
  // object is moved, so the next step must not overwrite the new position.
  agent.transform().setPosition(elsewhere);
  world.step(kFrame);
  EXPECT_LT(glm::distance(agent.transform().position(), elsewhere), 0.1f);
  EXPECT_TRUE(walkTo(agent, kLanding));
}

TEST_F(NavigationTest, TimeScaleZeroMovesNothing) {
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  loadScene();
  world.time().setTimeScale(0.0f);
  agent.SetDestination(kRightRoom);
  run(1.0);
  // Exact equality: loading the scene must not shift the agent either, so kLeftRoom has to lie
  // where the agent comes to stand on the mesh.
  EXPECT_EQ(agent.transform().position(), kLeftRoom);
  world.time().setTimeScale(1.0f);
  EXPECT_TRUE(walkTo(agent, kRightRoom));
}

TEST_F(NavigationTest, NearestPointLooksOnlyWithinTheSearchDistance) {
  EXPECT_FALSE(nav.nearestPoint(kLeftRoom, 1.0f)) << "no mesh before the scene has loaded";
  loadScene();
  struct Case {
    glm::vec3 from;
    float searchDistance;
    bool found;
  };
  const glm::vec3 outside{3.0f, 0.0f, -3.0f};  // 3 m beyond the house's back wall
  // Diagonally off the far corner: inside the search box, but about 1.13 m
  // from the mesh's corner, 0.3 m in from the floor's.
  const glm::vec3 offCorner{12.5f, 0.0f, 6.5f};
  // The mesh begins 0.3 m inside the floor's edge, so the point behind the house is about 3.3 m
  // from it: a search of 1 m misses and one of 4 m finds it.
  for (const Case& c :
       {Case{kLeftRoom + glm::vec3(0.0f, 0.5f, 0.0f), 1.0f, true}, Case{outside, 1.0f, false},
        Case{outside, 4.0f, true}, Case{offCorner, 1.0f, false}, Case{offCorner, 1.5f, true}}) {
    const auto p = nav.nearestPoint(c.from, c.searchDistance);
    ASSERT_EQ(p.has_value(), c.found)
        << c.from.x << "," << c.from.z << " within " << c.searchDistance;
    if (p) {
      EXPECT_LE(glm::distance(*p, c.from), c.searchDistance);
    }
  }
  // The answer must be the floor beneath the query point, not the point itself, which hangs 0.5 m
  // above it.
  EXPECT_NEAR(
      glm::distance(*nav.nearestPoint(kLeftRoom + glm::vec3(0.0f, 0.5f, 0.0f), 1.0f), kLeftRoom),
      0.0f, 0.1f);
}

struct PathCase {
  const char* name;
  glm::vec3 to;
  int ledgeLinkArea;  // -1: no link
  int areaMask;
  bool complete;
};
class NavigationPathTest : public NavigationFixture, public ::testing::TestWithParam<PathCase> {};

// A way is planned through the doorway and up the steps; one that cannot be
// walked ends as near as the mesh goes and says it is not complete.
TEST_P(NavigationPathTest, CornersLeadToTheEndOrAsNearAsTheMeshGoes) {
  const PathCase& c = GetParam();
  if (c.ledgeLinkArea >= 0) addLedgeLink().GetComponent<OffMeshLink>()->area = c.ledgeLinkArea;
  EXPECT_TRUE(nav.path(kLeftRoom, c.to).corners.empty()) << "no mesh before the scene has loaded";
  loadScene();
  const NavPath path = nav.path(kLeftRoom, c.to, c.areaMask);
  // Ends the case on an empty path, for which front and back below would be undefined.
  ASSERT_GE(path.corners.size(), 2u);
  EXPECT_EQ(path.complete, c.complete);
  EXPECT_LT(glm::distance(path.corners.front(), kLeftRoom), 0.1f);
  // Works both ways: a complete path must end within 0.2 m of the target, and an incomplete one
  // must not.
  EXPECT_EQ(glm::distance(path.corners.back(), c.to) < 0.2f, c.complete);
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
    // The product is negative only when the two corners lie on opposite sides of the wall's middle
    // plane at x 6.
    const bool crossesTheWall = (a.x - 6.0f) * (b.x - 6.0f) < 0.0f;
    if (!crossesTheWall) continue;
    // Interpolates z where the segment meets x 6: from x 5, z 3.0 to x 8, z 3.9 it is 3.0 + 0.9 ·
    // 1/3 = 3.3, inside the doorway. The divisor cannot be zero, as the corners lie on opposite
    // sides.
    const float zAtWall = a.z + (b.z - a.z) * (6.0f - a.x) / (b.x - a.x);
    EXPECT_TRUE(zAtWall > 2.55f && zAtWall < 3.45f) << "through the wall at z " << zAtWall;
  }
}

// The last two cases differ only in the mask: the same link in area 1 completes the way when all
// areas are allowed and is ignored when only area 0 is.
INSTANTIATE_TEST_SUITE_P(
    House, NavigationPathTest,
    ::testing::Values(PathCase{"UpTheSteps", kLanding, -1, kNavAllAreas, true},
                      PathCase{"LedgeWithoutALink", kLedgeTop, -1, kNavAllAreas, false},
                      PathCase{"LedgeByItsLink", kLedgeTop, 1, kNavAllAreas, true},
                      PathCase{"LedgeByAnotherAreasLink", kLedgeTop, 1, navAreaFlag(0), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A walker wider than the mesh's agents asks for more room: the way through
// the 0.9 m doorway keeps to its middle and rounds the jamb wider.
TEST_F(NavigationTest, ClearanceKeepsTheWayOffTheDoorFrame) {
  loadScene();
  const auto atTheWall = [&](float clearance) {
    const NavPath path = nav.path(kLeftRoom, kLanding, navAreaFlag(0), clearance);
    EXPECT_TRUE(path.complete);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
      const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
      if ((a.x - 6.0f) * (b.x - 6.0f) < 0.0f) return a.z + (b.z - a.z) * (6.0f - a.x) / (b.x - a.x);
    }
    ADD_FAILURE() << "the way does not cross the dividing wall";
    // Lets the caller go on after the failure is recorded; 0 is 3 m from the door's middle, so it
    // cannot pass for a good crossing.
    return 0.0f;
  };
  const float doorMiddle = 3.0f;
  const float snug = std::abs(atTheWall(0.0f) - doorMiddle);
  // The mesh's 0.3 m inset plus 0.15 m of clearance makes 0.45 m, half the doorway, so only its
  // middle is left.
  const float roomy = std::abs(atTheWall(0.15f) - doorMiddle);
  EXPECT_NEAR(snug, 0.15f, 0.06f) << "at the mesh's edge, 0.3 m from a jamb";
  EXPECT_LT(roomy, 0.06f) << "through the middle, 0.45 m from either jamb";
}

TEST_F(NavigationTest, DestinationFarFromTheMeshKeepsThePreviousOne) {
  NavMeshAgent& agent = spawnAgent(kLeftRoom);
  loadScene();
  agent.SetDestination(kRightRoom);
  world.step(kFrame);
  // Lies 20 m behind the house's back wall, so the request must be turned down and leave
  // kRightRoom in force.
  agent.SetDestination({3.0f, 0.0f, -20.0f});
  run(15.0);
  EXPECT_LT(glm::distance(agent.destination(), kRightRoom), 0.1f);
  EXPECT_LT(glm::distance(agent.transform().position(), kRightRoom), kReached);
  ASSERT_FALSE(world.log().lines().empty());
  // The message must be the last line logged, so a later message during the walk would fail this
  // too.
  EXPECT_NE(world.log().lines().back().find("keeping the previous one"), std::string::npos);
}

}  // namespace
}  // namespace hc
