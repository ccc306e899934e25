/*
 * Moves the player and neighbour capsules into trigger volumes and checks what the checkpoints and
 * goals do for each level. start() stores the level, loads the scene and clears the records; put()
 * and away() then cause the touches. The effects are read from counters, handOvers, the audio
 * lines and the world's log. TriggerReach's static hooks connect the volumes to this fixture, so
 * they are set once per game and cleared in TearDown.
 */
#include <array>
#include <cstdint>

#include "engine/services/Minimap.h"
#include "engine/services/MinimapIcon.h"
#include "game/core/LevelCompletePlayer.h"
#include "game/core/TriggerReach.h"
#include "game/levels/Level2.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

// The checkpoint chain and goal volumes of scenes/checkpoints.json on the
// real runtime and physics, with the level scripts' counters and hand-overs
// standing in for the scripts.
class CheckpointsAndGoalsTest : public GameplayFixture {
 protected:
  // Runs parallel to counters: the level at index i counts in counters[i]. Slot 0 stays unused,
  // since level 2 counts in its own script.
  static constexpr std::array<int, 7> kCounterLevels = {2, 10, 16, 17, 18, 21, 22};

  // Level 2's counter is its script's; the others stand in for scripts this scene lacks.
  void standIn() {
    // These hooks are static and capture this fixture, so they must not outlive it; TearDown
    // resets each one. The indexes follow kCounterLevels, for example level 16 at index 2.
    TriggerReach::level10Num = [this] { return &counters[1]; };
    TriggerReach::level16Num = [this] { return &counters[2]; };
    TriggerReach::level17Num = [this] { return &counters[3]; };
    TriggerReach::level18Num = [this] { return &counters[4]; };
    TriggerReach::level21Num = [this] { return &counters[5]; };
    TriggerReach::level22Num = [this] { return &counters[6]; };
    TriggerReach::level10CutScene2 = [this] { handOvers.push_back("Level10.CutScene2"); };
    TriggerReach::level17CutScene2 = [this] { handOvers.push_back("Level17.CutScene2"); };
    TriggerReach::level23CutScene3 = [this] { handOvers.push_back("Level23.CutScene3"); };
    TriggerReach::level25CountTrigger = [this] { handOvers.push_back("Level25.CountTrigger"); };
  }
  void TearDown() override {
    // Runs before the base TearDown, so that no hook points at a fixture that is gone when the
    // next test begins. A hook added to standIn() needs its reset here or in the loop below.
    for (auto* reach :
         {&TriggerReach::level2Num, &TriggerReach::level10Num, &TriggerReach::level16Num,
          &TriggerReach::level17Num, &TriggerReach::level18Num, &TriggerReach::level21Num,
          &TriggerReach::level22Num})
      *reach = nullptr;
    for (auto* reach : {&TriggerReach::level10CutScene2, &TriggerReach::level17CutScene2,
                        &TriggerReach::level23CutScene3, &TriggerReach::level25CountTrigger})
      *reach = nullptr;
    GameplayFixture::TearDown();
  }

  // Can be called repeatedly in one test: the first call makes the game and sets the hooks, later
  // calls only reload the scene for another level.
  void start(int level) {
    if (!game_) {
      makeGame();
      standIn();
    }
    // The level goes into the store before the load, so that the scene's objects find it when they
    // start.
    store().setInt("level", level);
    load(std::string(HC_CORE_FIXTURES) + "/checkpoints.json");
    // Cleared after the load, so that the checks see only what the touches cause. Level 2's own
    // counter is not reset here; the tests rely on the reloaded script starting at 0.
    counters.fill(0);
    handOvers.clear();
    audio_->clear();
    world().log().clear();
  }
  // Moves a capsule into the object at `path` (or away from everything) and
  // lets the physics see it.
  void put(const std::string& who, const std::string& path) {
    world().findPath(who)->transform().setPosition(world().findPath(path)->transform().position());
    frames(2);
  }
  void away(const std::string& who) {
    // A spot outside the volumes, so that a later put() counts as a new entry.
    world().findPath(who)->transform().setPosition({15.0f, 1.0f, 15.0f});
    frames(2);
  }
  std::int32_t counterOf(int level) const {
    if (level == 2) return Level2_CutScene1::instance->num;
    for (std::size_t i = 0; i < kCounterLevels.size(); ++i)
      if (kCounterLevels[i] == level) return counters[i];
    return -1;
  }
  bool iconShown(const std::string& path) {
    return world().findPath(path)->GetComponent<MinimapIcon>()->shown();
  }

  // The hooks hand out the addresses of these elements, so the array has to stay in place while
  // the hooks are set.
  std::array<std::int32_t, 7> counters{};
  std::vector<std::string> handOvers;
};

TEST_F(CheckpointsAndGoalsTest, ATouchSoundsRevealsTheNextCountsForItsLevelAndGoesLater) {
  struct Case {
    int level;
    bool sounds;
  };
  // Level 5 has no counter but still sounds; level 25 is the silent one. For both, the counter
  // check below expects 0 everywhere.
  const Case cases[] = {{2, true},  {10, true}, {16, true}, {17, true}, {18, true},
                        {21, true}, {22, true}, {5, true},  {25, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    start(c.level);
    EXPECT_TRUE(iconShown("Chain/CP1"));
    put("Player", "Chain/CP1");
    const bool played = std::count(audio_->lines().begin(), audio_->lines().end(),
                                   "play checkpoint on Chain/CP1") == 1;
    EXPECT_EQ(played, c.sounds);
    EXPECT_TRUE(active("Chain/CP2"));
    // Checks all seven counters, so a touch that counts for the wrong level fails as well as one
    // that does not count.
    for (int level : kCounterLevels) EXPECT_EQ(counterOf(level), level == c.level ? 1 : 0) << level;
    // The marker goes 0.8 s after the touch: at 0.7 s it is still there with its icon, and the
    // further 0.15 s brings the total to 0.85 s, past the removal.
    seconds(0.7);
    EXPECT_TRUE(active("Chain/CP1"));
    EXPECT_TRUE(iconShown("Chain/CP1"));
    seconds(0.15);
    EXPECT_FALSE(active("Chain/CP1"));
    EXPECT_EQ(world().service<Minimap>()->icons().size(), 1u);  // only CP2's
  }
}

TEST_F(CheckpointsAndGoalsTest, TheChainCountsEachMarkerAndReentryCountsAgainButGoesOnce) {
  start(2);
  put("Player", "Chain/CP1");
  away("Player");
  put("Player", "Chain/CP1");  // again within its 0.8 s
  EXPECT_EQ(counterOf(2), 2);
  seconds(0.8);
  EXPECT_FALSE(active("Chain/CP1"));
  put("Player", "Chain/CP2");
  put("Player", "Chain/CP3");
  // Two touches of CP1 and one each of CP2 and CP3 make 4.
  EXPECT_EQ(counterOf(2), 4);
  EXPECT_TRUE(active("Chain/End"));
  // Also waits out CP3, touched last, so that the whole chain and its icons are gone.
  seconds(0.85);
  EXPECT_FALSE(active("Chain/CP2"));
  EXPECT_FALSE(active("Chain/CP3"));
  EXPECT_TRUE(world().service<Minimap>()->icons().empty());
}

TEST_F(CheckpointsAndGoalsTest, TheRemovalWaitsOutAPause) {
  start(2);
  put("Player", "Chain/CP1");
  // The removal is timed in game time. At scale 0 two seconds pass without using up any of the 0.8
  // s, so the marker goes only after time runs again.
  world().time().setTimeScale(0.0f);
  seconds(2);
  EXPECT_TRUE(active("Chain/CP1"));
  world().time().setTimeScale(1.0f);
  seconds(0.85);
  EXPECT_FALSE(active("Chain/CP1"));
}

TEST_F(CheckpointsAndGoalsTest, OnlyThePlayerTouchesACheckpoint) {
  start(2);
  // The neighbour stands in the same volume the player would, so only who enters differs: the next
  // marker stays hidden and nothing is counted.
  put("Neighbour", "Chain/CP1");
  EXPECT_FALSE(active("Chain/CP2"));
  EXPECT_EQ(counterOf(2), 0);
}

TEST_F(CheckpointsAndGoalsTest, TheGoalVolumeCompletesOrHandsOverByLevel) {
  struct Case {
    int level;
    std::vector<std::string> afterTwoEntries;
    bool completes;
    bool stillOn;
  };
  // The player enters twice in each case. Level 3 completes once, levels 10, 17 and 23 hand over
  // on both entries, and level 25 hands over once because its component switches itself off.
  const Case cases[] = {
      {3, {}, true, true},
      {10, {"Level10.CutScene2", "Level10.CutScene2"}, false, true},
      {17, {"Level17.CutScene2", "Level17.CutScene2"}, false, true},
      {23, {"Level23.CutScene3", "Level23.CutScene3"}, false, true},
      {25, {"Level25.CountTrigger"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    start(c.level);
    // The neighbour goes first, to show that its entry neither completes the level nor adds a
    // hand-over to the list compared below.
    put("Neighbour", "Goal");
    EXPECT_FALSE(flow().completed());
    put("Player", "Goal");
    away("Player");
    put("Player", "Goal");
    EXPECT_EQ(handOvers, c.afterTwoEntries);
    EXPECT_EQ(flow().completed(), c.completes);
    EXPECT_EQ(logCount("Level Complete"), c.completes ? 1u : 0u);
    EXPECT_EQ(world().findPath("Goal")->GetComponent<LevelCompletePlayer>()->enabled(), c.stillOn);
  }
}

TEST_F(CheckpointsAndGoalsTest, TheNeighbourGoalCompletesOnlyALevelStillInPlay) {
  start(3);
  put("Player", "NeighbourGoal");
  EXPECT_FALSE(flow().completed());
  put("Neighbour", "NeighbourGoal");
  EXPECT_TRUE(flow().completed());
  EXPECT_EQ(logCount("Level Complete"), 1u);

  // The reload clears the log and the finished state, so the count of 0 below speaks for this
  // second play alone.
  start(3);
  flow().GameOver();  // caught
  put("Neighbour", "NeighbourGoal");
  EXPECT_EQ(logCount("Level Complete"), 0u);
}

}  // namespace
}  // namespace hc::test
