/*
 * Checks the pop-ups, the mission briefing and the score award on a running level. Opening a
 * pop-up sets the time scale to 0 and Dialogesoff() restores it, which also holds back timed
 * sequences, while the briefing leaves time alone. Awards are read as changes of the stored score.
 */
#include <limits>

#include "game/core/Dialoges.h"
#include "game/core/MissionUI.h"
#include "game/core/ScoreScript.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

class DialoguesTest : public GameplayFixture {
 protected:
  Dialoges& dialogues() { return *Dialoges::instance; }
  // One digit for each pop-up in order, 1 for active: "0100" means that only the second shows.
  std::string shown() {
    std::string s;
    for (int i = 1; i <= 4; ++i)
      s += active("Canvas/Dialogues/Dialouge" + std::to_string(i)) ? '1' : '0';
    return s;
  }
};

TEST_F(DialoguesTest, OpeningFreezesUntilClosedAndOnlyTheNewestShows) {
  play(3);
  dialogues().Dialoge1On();
  EXPECT_EQ(world().time().timeScale(), 0.0f);
  dialogues().Dialoge2On();
  EXPECT_EQ(shown(), "0100");
  seconds(1);
  EXPECT_EQ(world().time().timeScale(), 0.0f);
  dialogues().Dialogesoff();
  EXPECT_EQ(world().time().timeScale(), 1.0f);
  EXPECT_EQ(shown(), "0000");
}

TEST_F(DialoguesTest, OnlyLevelSixTouchesTheFourthPopUp) {
  // Closing hides the fourth pop-up on level 6 but leaves it showing on level 3, hence "0001"
  // there even after the close.
  for (const auto& [level, afterClose] : {std::pair{6, "0000"}, std::pair{3, "0001"}}) {
    SCOPED_TRACE(level);
    makeGame();
    play(level);
    dialogues().Dialoge4On();
    EXPECT_EQ(shown(), "0001");
    dialogues().Dialogesoff();
    EXPECT_EQ(shown(), afterClose);
  }
}

// A timed sequence of some level component, to see it stand still while frozen.
class Stopwatch : public Behaviour {
 public:
  int laps = 0;
  // Never finishes; it gives up control at each Wait and adds one lap per second of game time.
  Sequence run() {
    for (;;) {
      co_await Wait(1.0);
      ++laps;
    }
  }
};

TEST_F(DialoguesTest, TimedSequencesStandStillWhileAPopUpIsOpen) {
  playPastBriefing(2);
  auto& watch = world().createObject("Watch").AddComponent<Stopwatch>();
  watch.StartSequence(watch.run());
  // Slightly over a second, so that the frame which ends the wait is surely included.
  seconds(1.01);
  EXPECT_EQ(watch.laps, 1);
  dialogues().Dialoge1On();
  // Five seconds at time scale 0 add no lap; the wait goes on after the close, and a further 1.01
  // s brings the second lap.
  seconds(5);
  EXPECT_EQ(watch.laps, 1);
  dialogues().Dialogesoff();
  seconds(1.01);
  EXPECT_EQ(watch.laps, 2);
}

using BriefingTest = GameplayFixture;

TEST_F(BriefingTest, ShowsTheLevelsObjective) {
  for (int level : {1, 25}) {
    makeGame();
    play(level);
    const auto& missions = world().findObjectOfType<MissionUI>()->missions;
    EXPECT_TRUE(active("Canvas/panelMission"));
    // The list counts from 0, so level 25 reads missions[24]. Levels 1 and 25 test both ends.
    EXPECT_EQ(world().findPath("Canvas/panelMission/txtMission")->GetComponent<Text>()->text,
              missions[static_cast<std::size_t>(level - 1)]);
  }
}

TEST_F(BriefingTest, CloseAndOpenLeaveTimeAlone) {
  playPastBriefing(2);
  auto* briefing = world().findObjectOfType<MissionUI>();
  briefing->btnCloseBriefing();
  EXPECT_FALSE(active("Canvas/panelMission"));
  briefing->btnOpenBriefing();
  EXPECT_TRUE(active("Canvas/panelMission"));
  EXPECT_EQ(world().time().timeScale(), 1.0f);
}

using ScoreTest = GameplayFixture;

TEST_F(ScoreTest, AwardsAreFromOneHundredToOneHundredNinetyNine) {
  play(2);
  ScoreScript& score = *ScoreScript::instance;
  int low = 1000, high = 0;
  // With 100 possible awards drawn evenly, 2000 draws miss 100 or 199 with a chance of only a few
  // in a billion, so both ends can be expected exactly.
  for (int i = 0; i < 2000; ++i) {
    const int before = store().getInt("score", 0);
    score.Coinsadd();
    const int award = store().getInt("score", 0) - before;
    low = std::min(low, award);
    high = std::max(high, award);
  }
  EXPECT_EQ(low, 100);
  EXPECT_EQ(high, 199);
}

TEST_F(ScoreTest, TheTotalStopsAtTheLargestNumberItCanHold) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  // From 50 below the maximum even the smallest award of 100 would overflow, so the total must
  // stop at the maximum; the second case starts there already.
  for (const std::int32_t stored : {kMost - 50, kMost}) {
    play(2);
    store().setInt("score", stored);
    frames(1);
    ScoreScript::instance->Coinsadd();
    EXPECT_EQ(store().getInt("score", 0), kMost) << stored;
  }
}

}  // namespace
}  // namespace hc::test
