/*
 * Plays levels 10 and 11 from the briefing to the closing scenes and checks which objects are
 * switched, in which order and when. Most tests first run the opening through playFrom, which also
 * empties the switch record and the log, so later checks see only what the test itself causes.
 * takeSwitches hands over the changes since its last call, so a call whose result is dropped sets
 * a new starting point. Timed steps are checked from both sides: nothing just before the moment,
 * the whole list just after it.
 */
#include "game/levels/Level10.h"
#include "game/levels/Level11.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/player/InteractionReach.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using Switches = std::vector<std::string>;

// Levels 10 and 11 on scenes/closing.json: openings, the level-10
// checkpoint chain and goal, the level-11 password and trap.
class ClosingScenesTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("closing.json");
  }
  NeighbourAi& neighbour() { return *NeighbourAi::instance; }
  // Starts a level and plays its opening through, briefing first.
  void playFrom(int level) {
    startLevel(level);
    // The briefing has to be closed first, because the opening does not advance while a dialogue
    // is open; 2.1 s then runs just past its 2 s.
    dialogues().Dialogesoff();
    seconds(2.1);
    takeSwitches();
    world().log().clear();
  }
  void touchCheckpoint(int n) {
    moveInto("Walker", "Level10/Chain/CP" + std::to_string(n));
    // Takes the walker out again so that the next touch is a new entry.
    moveAway("Walker");
  }
};

TEST_F(ClosingScenesTest, LevelTenOpeningLeavesTheNeighbourInPlayAndWaitsForTheBriefing) {
  startLevel(10);
  ASSERT_TRUE(Level10::instance);
  ASSERT_TRUE(Level10_CutScene1::instance);
  EXPECT_EQ(takeSwitches(), (Switches{"-Player", "-Controls", "+Level10/Cutscene1"}));
  EXPECT_EQ(dialogueShown(), "1000");
  seconds(10);
  EXPECT_TRUE(takeSwitches().empty());
  dialogues().Dialogesoff();
  // The 10 s spent under the open briefing do not count: the 2 s start at its closing, so 1.9 s
  // shows nothing and 2.1 s shows the player's return.
  seconds(1.9);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  EXPECT_EQ(takeSwitches(), (Switches{"+Player", "+Controls", "-Level10/Cutscene1"}));
  EXPECT_TRUE(active("Neighbour"));
}

TEST_F(ClosingScenesTest, LevelTenFifthCheckpointSpeaksOnceAndHoldsTheReachAtThree) {
  playFrom(10);
  for (int n = 1; n <= 4; ++n) touchCheckpoint(n);
  EXPECT_EQ(Level10_CutScene1::instance->num, 4);
  EXPECT_EQ(dialogueShown(), "0000");
  EXPECT_EQ(neighbour().chase_Distance, 10.0f);
  touchCheckpoint(5);
  EXPECT_EQ(dialogueShown(), "0100");
  EXPECT_EQ(neighbour().chase_Distance, 3.0f);
  EXPECT_EQ(neighbour().current_Chase_Distance, 3.0f);
  dialogues().Dialogesoff();
  seconds(1);  // the fifth marker goes
  touchCheckpoint(6);
  EXPECT_EQ(Level10_CutScene1::instance->num, 6);
  // The count stays at 6 here, so the reach can only return to 3 if the script writes it on every
  // frame, not just when a marker is touched.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    neighbour().chase_Distance = neighbour().current_Chase_Distance = 2000.0f;  // a trap's write
    frames(1);
    EXPECT_EQ(neighbour().chase_Distance, 3.0f);
    EXPECT_EQ(neighbour().current_Chase_Distance, 3.0f);
  }
  EXPECT_EQ(dialogueShown(), "0000");
}

TEST_F(ClosingScenesTest, LevelTenStoreRoomDoorBringsOutTheKids) {
  playFrom(10);
  InteractionReach::activate(InteractionReach::level10Kids);
  EXPECT_TRUE(active("Level10/Kids"));
}

TEST_F(ClosingScenesTest, LevelTenGoalPlaysBothClosingScenesAndCompletesOnceHoweverOftenEntered) {
  playFrom(10);
  moveInto("Walker", "Level10/Goal");
  moveAway("Walker");
  seconds(1);
  moveInto("Walker", "Level10/Goal");  // a second run, 1 s behind the first
  EXPECT_EQ(logCount("CutScene2On"), 2u);
  // The first run is already about 1 s old, so its first change is due about 2.5 s after the first
  // entry, the next 3 s later and completion 4 s after that. The second run repeats each step 1 s
  // later, but finds every object already switched and so adds nothing to the record.
  seconds(1.3);
  EXPECT_TRUE(takeSwitches().empty());  // the player is still in play
  seconds(0.2);
  EXPECT_EQ(takeSwitches(), (Switches{"-Player", "-Controls", "-Level10/MainDoor/Closed",
                                      "+Level10/MainDoor/Open", "+Level10/Cutscene2"}));
  seconds(2.8);
  EXPECT_TRUE(takeSwitches().empty());
  seconds(0.2);
  EXPECT_EQ(takeSwitches(), (Switches{"-Level10/Cutscene2", "+Level10/Cutscene3"}));
  seconds(3.7);
  EXPECT_FALSE(flow().completed());
  seconds(0.3);
  EXPECT_TRUE(flow().completed());
  seconds(2);  // the second run ends too
  EXPECT_EQ(logCount("Level Complete Fun"), 1u);
  EXPECT_TRUE(takeSwitches().empty());
  EXPECT_FALSE(active("Player"));
}

TEST_F(ClosingScenesTest, LevelElevenOpeningHidesTheStoreRoomForGoodAndBringsInTheNeighbour) {
  startLevel(11);
  ASSERT_TRUE(Level11::instance);
  ASSERT_TRUE(Level11_CutScene1::instance);
  EXPECT_EQ(takeSwitches(),
            (Switches{"-Level11/StoreRoomInterior", "-Player", "-Controls", "+Level11/Cutscene1"}));
  EXPECT_EQ(dialogueShown(), "1000");
  world().findPath("Neighbour")->SetActive(false);  // so its return shows
  takeSwitches();
  dialogues().Dialogesoff();
  seconds(2.1);
  // The store room interior is missing from this list: unlike the player and the controls, it does
  // not come back when the opening ends.
  EXPECT_EQ(takeSwitches(),
            (Switches{"+Player", "+Controls", "+Level11/Computer", "+Level11/MagicEuraLight",
                      "-Level11/Cutscene1", "+Neighbour"}));
}

TEST_F(ClosingScenesTest, LevelElevenRefusesAnythingButTheExactPassword) {
  // The near misses include a wrong capital, a trailing space and a missing last letter, so the
  // comparison must neither ignore case nor trim. The scene is loaded afresh for each, which keeps
  // the expected log count at 1.
  for (const char* typed : {"grape 314 lanterns", "Grape 314 Lanterns ", "Grape 314 Lantern", ""}) {
    SCOPED_TRACE(std::string("\"") + typed + "\"");
    loadFamily("closing.json");
    playFrom(11);
    switchOn("Level11/Entry");
    type("Level11/Entry/Field", typed);
    frames(1);
    press("Level11/Entry/Confirm");
    EXPECT_EQ(logCount("Wrong Password"), 1u);
    EXPECT_EQ(logCount("Password Match"), 0u);
    EXPECT_TRUE(active("Level11/Entry"));
    EXPECT_TRUE(active("Neighbour"));
  }
}

TEST_F(ClosingScenesTest, LevelElevenChecksNothingTypedBeforeTheEntryWasShown) {
  playFrom(11);
  type("Level11/Entry/Field", std::string(Level11::kPassword));
  frames(1);
  // Called directly because the confirm button belongs to the entry, which is still switched off.
  // The right text is in the field, yet it is refused, since the script has not taken it over into
  // password().
  Level11::instance->Check_Password();
  EXPECT_EQ(logCount("Wrong Password"), 1u);
  EXPECT_EQ(Level11::instance->password(), "");
}

TEST_F(ClosingScenesTest, LevelElevenAfterAWrongTryOpensTheHouseAndPlaysFiveScenesOnce) {
  playFrom(11);
  switchOn("Level11/Entry");
  type("Level11/Entry/Field", "Grape 413 Lanterns");
  frames(1);
  press("Level11/Entry/Confirm");
  type("Level11/Entry/Field", "Grape 314 Lanterns");
  // The script takes the typed text over on a frame, so pressing without this one would check the
  // previous, wrong text again.
  frames(1);
  takeSwitches();
  press("Level11/Entry/Confirm");
  EXPECT_EQ(logCount("Wrong Password"), 1u);
  EXPECT_EQ(logCount("Password Match"), 1u);
  EXPECT_EQ(logCount("CutScene2On"), 1u);
  EXPECT_EQ(takeSwitches(),
            (Switches{"-Level11/Entry", "-Level11/Doors/Lower", "-Level11/Doors/Main",
                      "-Level11/Doors/LeftUpper", "-Level11/Doors/UpperRight",
                      "-Level11/Doors/UpperMostRight", "-Neighbour"}));
  type("Level11/Entry/Field", "typed later");
  frames(1);
  EXPECT_EQ(Level11::instance->password(), "Grape 314 Lanterns");  // the hidden entry is not read

  // Each wait counts from the step before, so the changes fall 1.5, 2.5, 4.5, 7.5 and 11.5 s after
  // the password is accepted. The last step switches nothing and completes the level at 16.5 s.
  const std::vector<std::pair<double, Switches>> steps = {
      {1.5, {"-Player", "-Controls", "+Level11/Cutscene2"}},
      {1.0, {"-Level11/PasswordText", "-Level11/Cutscene2", "+Level11/Cutscene3"}},
      {2.0, {"-Level11/Cutscene3", "+Level11/Cutscene4"}},
      {3.0, {"-Level11/Cutscene4", "+Level11/Cutscene5"}},
      {4.0, {"-Level11/Cutscene5", "+Level11/Cutscene6"}},
      {5.0, {}}};
  for (const auto& [wait, switches] : steps) {
    SCOPED_TRACE(wait);
    seconds(wait - 0.1);
    EXPECT_TRUE(takeSwitches().empty());
    EXPECT_FALSE(flow().completed());
    seconds(0.1);
    EXPECT_EQ(takeSwitches(), switches);
  }
  EXPECT_TRUE(flow().completed());
  EXPECT_EQ(logCount("Level Complete Fun"), 1u);
}

TEST_F(ClosingScenesTest, LevelElevenTrapShowsTheGoalAndTheThirdDialogue) {
  playFrom(11);
  moveInto("Prowler", "Level11/Trap");
  // Only a lower bound: the number of detections logged for one entry is left open.
  EXPECT_GE(logCount("EnemyDetected"), 1u);
  EXPECT_TRUE(active("Level11/Levelcomplete"));
  EXPECT_EQ(dialogueShown(), "0010");
  EXPECT_EQ(neighbour().chase_Distance, 2000.0f);
  EXPECT_EQ(neighbour().current_Chase_Distance, 2000.0f);
}

}  // namespace
}  // namespace hc::test
