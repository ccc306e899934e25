/*
 * Plays the letter-code locker of levels 12 and 24 from the opening scene to the darkened house,
 * and level 12's medicine goal after it. The usual path is to start a level, close its dialogue,
 * wait out the two-second opening, walk into the lock, type the code one letter a frame and press
 * enter. Most checks compare the recorded switches in exact order, so a test empties the record
 * before the step it is about. Tests that go through both levels load the scene again for each, so
 * that nothing carries over.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "game/levels/Level12.h"
#include "game/levels/Level24.h"
#include "game/levels/LockOpenningScript.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/player/InteractionReach.h"
#include "game/player/SC_FPSController.h"
#include "tests/game/levels/LevelFixture.h"

namespace hc::test {
namespace {

using Switches = std::vector<std::string>;

// The letter-code locker of levels 12 and 24 and level 12's medicine goal,
// on scenes/locker.json.
class LockerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    loadFamily("locker.json");
  }
  // Starts a level, plays its opening through and walks into the lock.
  void atTheLock(int level) {
    // typeCode, lettersMoved and hintsShown build their paths from this, so it has to be set
    // before any of them is used.
    level_ = groupOf(level);
    startLevel(level);
    // Level 12 starts with a dialogue that stops the clock; left open, the opening would never run
    // out. Level 24 starts with none.
    if (level == 12) dialogues().Dialogesoff();
    // Just past the opening's two seconds.
    seconds(2.1);
    moveInto("Walker", level_ + "/LockVolume");
    // The walker leaves again so that a later moveInto is a new entry into the lock's volume.
    moveAway("Walker");
    takeSwitches();
  }
  // The text replaces the whole content of the field. The single frame matters: the script takes
  // at most one letter a frame, so each call can advance the code by one letter at the most.
  void typeCode(const std::string& text) {
    type(level_ + "/Entry/Field", text);
    frames(1);
  }
  Animator& animator(const std::string& path) {
    return *world().findPath(path)->GetComponent<Animator>();
  }
  // The letters of the code that both state machines have been told, in
  // code order ("KO" after two letters).
  std::string lettersMoved() {
    // Each letter of the code is also the name of a flag in both animators. The flags of the hands
    // and the locker are compared letter by letter, so the result stands for both only while those
    // checks pass.
    std::string moved;
    for (char letter : LockerLevel::kCode) {
      const std::string name(1, letter);
      const bool hands = animator("Hands").GetBool(name);
      EXPECT_EQ(hands, animator(level_ + "/Locker").GetBool(name)) << name;
      if (hands) moved += letter;
    }
    return moved;
  }
  // Which of the hints 2 to 5 and the enter button are shown: "11000".
  std::string hintsShown() {
    // After "KO" the result is "11000": hints 2 and 3 are shown, hints 4 and 5 and the enter
    // button are not.
    std::string shown;
    for (int hint = 2; hint <= 5; ++hint)
      shown += active(level_ + "/Hints/H" + std::to_string(hint)) ? '1' : '0';
    return shown + (active(level_ + "/Entry/Enter") ? '1' : '0');
  }

  // The group of the level in play, such as "Level12"; empty until atTheLock has run.
  std::string level_;
};

TEST_F(LockerTest, BothOpeningsPlayWithTheKitchenDoorOpenAndKeepTheNeighbourAway) {
  const struct {
    int level;
    const char* prop;
    const char* dialogues;
  } cases[] = {{12, "Fruits", "1000"}, {24, "FryPan", "0000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    loadFamily("locker.json");
    const std::string g = groupOf(c.level);
    startLevel(c.level);
    // The order is that of the script's steps, so moving one of them fails here even if the scene
    // ends up the same.
    EXPECT_EQ(takeSwitches(),
              (Switches{"-Player", "-Controls", "-Neighbour", "+" + g + "/Cutscene1",
                        "+" + g + "/Kitchen/Open2", "-" + g + "/Kitchen/Closed",
                        "-" + g + "/Locker", "-" + g + "/" + c.prop}));
    EXPECT_EQ(dialogueShown(), c.dialogues);
    if (c.level == 12) {  // the briefing holds the opening
      // Ten seconds is five times the opening's length, and still nothing switches while the
      // dialogue is open.
      seconds(10);
      EXPECT_TRUE(takeSwitches().empty());
    }
    dialogues().Dialogesoff();
    seconds(1.9);
    EXPECT_TRUE(takeSwitches().empty());
    seconds(0.2);
    EXPECT_EQ(takeSwitches(), (Switches{"+Player", "+Controls", "-" + g + "/Kitchen/Open2",
                                        "+" + g + "/Kitchen/Closed", "-" + g + "/Cutscene1",
                                        "+" + g + "/Locker", "+" + g + "/" + c.prop}));
    // The end of the opening brings back the player and the controls but not the neighbour; he
    // returns when the enter button is pressed.
    EXPECT_FALSE(active("Neighbour"));
    EXPECT_FALSE(active(g + "/Kitchen/Open"));  // no step switches it
  }
}

TEST_F(LockerTest, TheLockOpensTheLevelsCodePanelAndTakesTheControls) {
  for (int level : {12, 24}) {
    SCOPED_TRACE(level);
    loadFamily("locker.json");
    const std::string g = groupOf(level);
    startLevel(level);
    dialogues().Dialogesoff();
    seconds(2.1);
    takeSwitches();
    moveInto("Walker", g + "/LockVolume");
    EXPECT_EQ(takeSwitches(), (Switches{"+" + g + "/Entry", "-Controls", "+" + g + "/HandLock",
                                        "-" + g + "/DoorLock", "+" + g + "/PasswordComplete"}));
    EXPECT_TRUE(animator("Hands").GetBool("UnlockLocker"));
    // Both levels have a lock of their own, and the shared instance must be the one of the level
    // that was started.
    EXPECT_EQ(LockOpenningScript::instance->gameObject().path(), g + "/LockVolume");
  }
}

// The field is compared with the code up to and including the next letter. With K already taken
// only "KO" moves on: "KX" does not match, and neither does a pasted "KOBER", although it begins
// correctly. Letters already taken are never given back, as the last two steps show.
TEST_F(LockerTest, TheCodeAdvancesOneLetterAFrameOnlyOnTheExactCodeSoFar) {
  atTheLock(12);
  const struct {
    const char* typed;
    const char* moved;
    const char* shown;  // hints 2 to 5, enter button
  } steps[] = {
      {"k", "", "00000"},           // lower case
      {"KO", "", "00000"},          // two letters within one frame
      {"K", "K", "10000"},          //
      {"KX", "K", "10000"},         // a wrong letter holds
      {"KOBER", "K", "10000"},      // pasted
      {"KO", "KO", "11000"},        // deleted back and typed on
      {"KOB", "KOB", "11100"},      //
      {"KOBE", "KOBE", "11110"},    //
      {"KOBER", "KOBER", "11111"},  // the whole code
      {"", "KOBER", "11111"},       // editing afterwards changes nothing
      {"K", "KOBER", "11111"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.typed);
    typeCode(step.typed);
    EXPECT_EQ(lettersMoved(), step.moved);
    EXPECT_EQ(hintsShown(), step.shown);
    // The hands' unlocking flag stays set until the first letter is accepted, and is then off for
    // the rest of the code.
    EXPECT_EQ(animator("Hands").GetBool("UnlockLocker"), std::string(step.moved).empty());
    EXPECT_TRUE(active(level_ + "/PasswordComplete"));
  }
  EXPECT_EQ(Level12::instance->waitingForAll(), 0);
}

// The wait from the button to the dark is 5 s in level 12 and 3 s in level 24. The two levels also
// differ in order: level 12 hides PasswordComplete while the light is still on, level 24 after it
// has gone black. The recorded suffix tells the two apart.
TEST_F(LockerTest, TheEnterButtonOpensTheLockAndLaterDarkensTheHouseInEachLevelsOrder) {
  const struct {
    int level;
    double opening;
    const char* passwordCompleteGoes;
  } cases[] = {{12, 5.0, " (lit)"}, {24, 3.0, " (dark)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    loadFamily("locker.json");
    atTheLock(c.level);
    // The prefixes are typed one by one because the whole code at once would not be accepted.
    for (const char* typed : {"K", "KO", "KOB", "KOBE", "KOBER"}) typeCode(typed);
    takeSwitches();
    press(level_ + "/Entry/Enter");
    // Showing an object that is already in play records nothing, so the list below has one entry
    // for each, and the delayed steps must appear only once too.
    press(level_ + "/Entry/Enter");  // twice: the same steps twice
    EXPECT_TRUE(animator("Hands").GetBool("OpenLock"));
    EXPECT_TRUE(animator(level_ + "/Locker").GetBool("OpenLock"));
    EXPECT_FALSE(LockOpenningScript::instance->enabled());
    EXPECT_EQ(takeSwitches(), (Switches{"+Controls", "+Neighbour"}));
    // For level 12 this stops at 4.9 s with nothing switched; the next 0.1 s brings it to the full
    // 5.0 s and all the delayed steps come together.
    seconds(c.opening - 0.1);
    EXPECT_TRUE(takeSwitches().empty());
    seconds(0.1);
    const std::string g = level_;
    EXPECT_EQ(takeSwitches(),
              (Switches{"+" + g + "/Kitchen/Open2", "-" + g + "/Kitchen/Closed", "-" + g + "/Entry",
                        "-" + g + "/Entry/Enter", "-" + g + "/HandLock",
                        "-" + g + "/PasswordComplete" + c.passwordCompleteGoes}));
    EXPECT_EQ(world().findPath(g + "/Sun")->GetComponent<Light>()->color,
              glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    seconds(1);
    EXPECT_TRUE(takeSwitches().empty());
    // The enter button disabled the lock's script, so walking in again must not bring the code
    // panel back.
    moveInto("Walker", g + "/LockVolume");  // the lock is off now
    EXPECT_TRUE(takeSwitches().empty());
  }
}

TEST_F(LockerTest, TheMedicineGoalActsInLevelTwelveOnlyAndOnce) {
  const struct {
    int storedLevel;
    bool handsOver;
  } cases[] = {{12, true}, {24, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storedLevel);
    loadFamily("locker.json");
    startLevel(12);
    dialogues().Dialogesoff();
    seconds(2.1);
    // Level 12's group stays in play in both cases and only the stored number changes, which shows
    // that the goal goes by the stored level and not by the group it stands in.
    store().setInt("level", c.storedLevel);
    takeSwitches();
    moveInto("Walker", "Level12/MedicineGoal");
    // The goal switches itself off even when it hands nothing over. It does not appear in the
    // recorded switches, so it is checked separately.
    EXPECT_FALSE(active("Level12/MedicineGoal"));
    const Switches handedOver = {"+Level12/MedicineAtGoal", "-Rig/HandMedicine",
                                 "+Level12/LevelCompleteMagic"};
    EXPECT_EQ(takeSwitches(), c.handsOver ? handedOver : Switches{});
    EXPECT_EQ(SC_FPSController::instance->NoItemPose, c.handsOver);
    // The hand-over raises the neighbour's reach from the scene's 10 to 2000; in the other case it
    // keeps the 10.
    EXPECT_EQ(NeighbourAi::instance->chase_Distance, c.handsOver ? 2000.0f : 10.0f);
    EXPECT_EQ(NeighbourAi::instance->current_Chase_Distance, c.handsOver ? 2000.0f : 10.0f);
    EXPECT_EQ(dialogueShown(), c.handsOver ? "0010" : "0000");
  }
}

// Each reach is a function that finds an object of the level's script. The marker has to be hidden
// first, or the check after the activation would prove nothing.
TEST_F(LockerTest, TheTorchAndTheMedicineShowTheMarkersOfTheLevelInPlay) {
  const struct {
    int level;
    const InteractionReach::Object* reach;
    const char* marker;
  } cases[] = {{12, &InteractionReach::level12LevelCompleteMagicEura, "LevelCompleteMagicEura"},
               {12, &InteractionReach::level12MagicEuraLight, "MagicEuraLight"},
               {24, &InteractionReach::level24LevelCompleteMagicEura, "LevelCompleteMagicEura"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marker);
    loadFamily("locker.json");
    startLevel(c.level);
    const std::string marker = groupOf(c.level) + "/" + c.marker;
    EXPECT_FALSE(active(marker));
    InteractionReach::activate(*c.reach);
    EXPECT_TRUE(active(marker));
  }
}

}  // namespace
}  // namespace hc::test
