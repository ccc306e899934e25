/*
 * Tips the oil pump to set angles, checks when its oil flows, and reads from the log and the floor
 * markers what the falling oil has hit. startWithPump() has to run before tip(), which turns the
 * hand object of the loaded scene.
 */
#include <string>

#include "engine/runtime/MathUtil.h"
#include "tests/game/player/ThrowingFixture.h"

namespace hc::test {
namespace {

// The oil pump of scenes/throwing.json in the hands, tipped by hand.
class OilTest : public ThrowingFixture {
 protected:
  void startWithPump(int level) {
    start(level);
    hold("HandOilPump");
  }
  // Nose down by `degrees` from level.
  void tip(float degrees) {
    // This sets the whole local rotation, so calls do not add up: tip(46) after tip(44) gives 46.
    object(hand("HandOilPump")).transform().setLocalRotation(eulerDegrees({-degrees, 0, 0}));
    frames(1);
  }
  bool pouring() { return object(hand("HandOilPump/Oil")).activeSelf(); }
  bool markersSwapped() {
    return !object("Markers/MagicEuraForOil").activeSelf() &&
           object("Markers/PlayerHideMagicEura").activeSelf();
  }
};

TEST_F(OilTest, OilFlowsExactlyWhileTheNozzleIsWithinTheStartAngleOfStraightDown) {
  startWithPump(3);
  struct Case {
    float tipped;  // degrees below level; 45 is the start angle away from straight down
    bool flows;
  };
  // Straight down is 90, so oil flows between 45 and 135: 46 is 44 degrees away from it and flows,
  // 136 is 46 away and does not.
  for (const Case c : {Case{0, false}, Case{44, false}, Case{46, true}, Case{90, true},
                       Case{130, true}, Case{136, false}, Case{180, false}, Case{45.5f, true}}) {
    SCOPED_TRACE(c.tipped);
    tip(c.tipped);
    EXPECT_EQ(pouring(), c.flows);
    EXPECT_EQ(world().log().lines().back(), c.flows ? "OilStart" : "OilStop");
  }
}

TEST_F(OilTest, OilOnTheFloorSwapsTheMarkersOfLevelEighteenOnly) {
  for (const int level : {18, 5}) {
    SCOPED_TRACE(level);
    startWithPump(level);
    tip(90);
    seconds(1.5);
    EXPECT_GT(logCount("OilDetected"), 0u);
    // Equal counts mean that every detected hit was on the floor.
    EXPECT_EQ(logCount("FloorCollisionDetected"), logCount("OilDetected"));
    EXPECT_EQ(markersSwapped(), level == 18);
  }
}

TEST_F(OilTest, OilOnTheNeighbourOnlyTellsTheLog) {
  startWithPump(18);
  const glm::vec3 nozzle = object(hand("HandOilPump/Oil")).transform().position();
  // Placed 0.8 below the nozzle, the target catches the oil before the floor does.
  object("OilTarget").transform().setPosition(nozzle - glm::vec3(0.0f, 0.8f, 0.0f));
  tip(90);
  seconds(1.5);
  EXPECT_GT(logCount("EnemyDetected"), 0u);
  EXPECT_EQ(logCount("EnemyDetected"), logCount("OilDetected"));
  EXPECT_EQ(logCount("FloorCollisionDetected"), 0u);
  EXPECT_FALSE(markersSwapped());
}

}  // namespace
}  // namespace hc::test
