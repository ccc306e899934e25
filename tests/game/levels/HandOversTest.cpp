/*
 * Follows levels 17, 23 and 25 from their openings to completion, with the player walked into
 * goals and volumes and the prowler set into a trap. Each test drops the switches of the opening
 * before it acts, then compares what follows with an exact, ordered list. Several tests repeat an
 * entry on purpose, to show which effects happen again and which happen once.
 */
#include <algorithm>

#include "game/levels/Level17.h"
#include "game/levels/Level23.h"
#include "game/levels/Level25.h"
#include "game/neighbour/PlayerFollower.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using Switches = std::vector<std::string>;

// Levels 17, 23 and 25, whose goals hand over to their scripts, on
// scenes/handovers.json.
class HandOversTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("handovers.json");
  }
  std::size_t played(const std::string& line) {
    const auto& lines = audio_->lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }
  void prowl(const glm::vec3& at) {
    world().findPath("Prowler")->transform().setPosition(at);
    // Moving the transform alone triggers nothing; the frames let the scene notice the new
    // position.
    frames(2);
  }
};

TEST_F(HandOversTest, LevelSeventeensTelevisionStartsWhenTheOpeningEnds) {
  startLevel(17);
  EXPECT_EQ(takeSwitches(), (Switches{"-Player", "-Controls", "-Neighbour", "+Level17/Cutscene1"}));
  seconds(1.9);
  EXPECT_EQ(played("play tv on Level17/TV"), 0u);
  seconds(0.2);
  EXPECT_EQ(takeSwitches(), (Switches{"+Player", "+Controls", "+Neighbour", "-Level17/Cutscene1"}));
  EXPECT_EQ(played("play tv on Level17/TV"), 1u);
}

TEST_F(HandOversTest, LevelSeventeensTrapReleasesTheChainOnceAndGoes) {
  startLevel(17);
  seconds(2.1);
  takeSwitches();
  prowl({0, 1, -50});
  EXPECT_EQ(takeSwitches(), Switches{"+Level17/CheckPoints"});
  EXPECT_EQ(neighbourAi().chase_Distance, 20.0f);
  EXPECT_EQ(neighbourAi().current_Chase_Distance, 20.0f);
  EXPECT_EQ(world().findPath("Level17/Trap"), nullptr);
  prowl({0, 1, -60});
  // Undoes both effects of the trap by hand. With the chain still on and the reach still at 20, a
  // second release would change nothing and go unnoticed.
  Deactivate(Level17::instance->CheckPoints);
  neighbourAi().setReach(10.0f);
  takeSwitches();
  prowl({0, 1, -50});
  EXPECT_TRUE(takeSwitches().empty());
  EXPECT_EQ(neighbourAi().chase_Distance, 10.0f);
  EXPECT_FALSE(flow().over());
}

// The goal plays the closing scenes on every entry; the level completes once,
// when the scenes that the first entry started are over.
TEST_F(HandOversTest, AClosingSceneCompletesTheLevelOnceHoweverOftenTheGoalIsEntered) {
  struct Case {
    int level;
    const char* goal;
    const char* log;  // written on each entry
    Switches entered;
    double changeAfter;  // from the first closing scene to the next, if any
    Switches changed;
    double completeAfter;
  };
  const Case cases[] = {
      {17,
       "Level17/Goal",
       "",
       {"-Player", "-Controls", "-Level17/MagicEuraLight", "-Neighbour", "+Level17/Cutscene2"},
       0.0,
       {},
       3.0},
      {23,
       "Level23/MagicEura",
       "CutScene3On",
       {"-Player", "-Controls", "-Level23/MainDoor/Closed", "+Level23/MainDoor/Open",
        "+Level23/Cutscene3"},
       4.0,
       {"-Level23/Cutscene3", "+Level23/Cutscene4"},
       9.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    loadFamily("handovers.json");
    startLevel(c.level);
    seconds(2.1);
    takeSwitches();
    world().log().clear();
    double clock = 0.0;  // since the first entry
    // Runs on to a moment counted from the first entry, whatever the frames already spent. Times
    // must be passed in rising order, because only the difference from the clock is run.
    const auto at = [&](double t) {
      seconds(t - clock);
      clock = t;
    };
    walkInto(c.goal);
    // walkInto itself runs four frames, which the clock has to include; the two calls further down
    // add eight.
    clock = 4 * kFrame;
    EXPECT_EQ(takeSwitches(), c.entered);
    at(0.5);
    walkInto(c.goal);
    walkInto(c.goal);
    clock += 8 * kFrame;
    EXPECT_TRUE(takeSwitches().empty());  // all in place already
    if (*c.log) {
      // One entry at the start and two at about half a second: the script logs each of them,
      // though only the first switches anything.
      EXPECT_EQ(logCount(c.log), 3u);
    }
    if (!c.changed.empty()) {
      // For level 23 this looks at 3.9 and 4.1 s, then at 8.9 and 9.1 s for completion. Level 17
      // has no second closing scene and goes straight to 2.9 and 3.1 s.
      at(c.changeAfter - 0.1);
      EXPECT_TRUE(takeSwitches().empty());
      at(c.changeAfter + 0.1);
      EXPECT_EQ(takeSwitches(), c.changed);
    }
    at(c.completeAfter - 0.1);
    EXPECT_FALSE(flow().completed());
    at(c.completeAfter + 0.1);
    EXPECT_TRUE(flow().completed());
    // Long enough for the runs begun by the second and third entries to end as well, so a
    // completion from either would raise the count above 1.
    seconds(10);
    EXPECT_EQ(logCount("Level Complete"), 1u);
    EXPECT_FALSE(active("Player"));  // hidden from the goal to the result
  }
}

TEST_F(HandOversTest, LevelTwentyThreesOpeningShowsTheKidsAndLeavesTheNeighbour) {
  startLevel(23);
  EXPECT_EQ(takeSwitches(), (Switches{"+Level23/Kids", "-Level23/UpperMostRightRoomDoor", "-Player",
                                      "-Controls", "+Level23/Cutscene1"}));
  EXPECT_TRUE(active("Neighbour"));
  seconds(2.1);
  // The opening's list with every sign turned round: the kids are seen only during the scene,
  // while the door is away.
  EXPECT_EQ(takeSwitches(), (Switches{"-Level23/Kids", "+Level23/UpperMostRightRoomDoor", "+Player",
                                      "+Controls", "-Level23/Cutscene1"}));
}

// No component starts level 23's second scene; this scene binds it to a volume.
TEST_F(HandOversTest, LevelTwentyThreesSecondSceneIsBoundInTheScene) {
  startLevel(23);
  seconds(2.1);
  takeSwitches();
  world().log().clear();
  walkInto("Level23/SecondSceneVolume");
  EXPECT_EQ(logCount("CutScene2On"), 1u);
  EXPECT_EQ(takeSwitches(), (Switches{"-Neighbour", "-Player", "-Controls", "+Level23/Cutscene2"}));
  // The neighbour is moved as well as hidden; findPath still returns it while it is switched off.
  EXPECT_EQ(world().findPath("Neighbour")->transform().position(), glm::vec3(200, 0, 5));
  seconds(2.9);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  EXPECT_EQ(takeSwitches(),
            (Switches{"+Level23/Kids", "-Level23/Cutscene2", "+Player", "+Controls"}));
  // The scene's end brings back the player and the controls but not the neighbour.
  EXPECT_FALSE(active("Neighbour"));
}

TEST_F(HandOversTest, LevelTwentyFiveShowsTheKidsWithThePlayer) {
  startLevel(25);
  EXPECT_EQ(takeSwitches(),
            (Switches{"-Level25/Kids", "-Player", "-Controls", "+Level25/Cutscene1"}));
  seconds(2.1);
  EXPECT_EQ(takeSwitches(),
            (Switches{"+Player", "+Controls", "+Level25/Kids", "-Level25/Cutscene1"}));
}

// Each goal counts one kid, once; the level completes 4 s after the second.
TEST_F(HandOversTest, LevelTwentyFiveCompletesFourSecondsAfterTheSecondKid) {
  startLevel(25);
  seconds(2.1);
  takeSwitches();
  walkInto("Level25/Goal1");
  // The same goal again: the counter must stay at 1, so one kid cannot stand in for two.
  walkInto("Level25/Goal1");
  EXPECT_TRUE(takeSwitches().empty());  // one kid changes nothing to see
  EXPECT_EQ(Level25::instance->counter, 1);
  EXPECT_EQ(PlayerFollower::instance->checks(), 1);
  // Well past the 4 s delay, so a countdown wrongly begun by the first kid would have completed
  // the level by now.
  seconds(10);
  EXPECT_FALSE(flow().completed());
  walkInto("Level25/Goal2");
  EXPECT_EQ(Level25::instance->counter, 2);
  EXPECT_EQ(PlayerFollower::instance->checks(), 2);
  // The frames walkInto ran after the entry already count towards the 4 s, so 3.8 s still falls
  // short and another 0.2 s gets there.
  seconds(3.8);
  EXPECT_FALSE(flow().completed());
  seconds(0.2);
  EXPECT_TRUE(flow().completed());
  seconds(5);
  EXPECT_EQ(logCount("Level Complete"), 1u);
}

}  // namespace
}  // namespace hc::test
