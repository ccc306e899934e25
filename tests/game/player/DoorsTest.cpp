#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/core/TriggerReach.h"
#include "game/neighbour/NeighbourAi.h"
#include "game/player/InteractionReach.h"
#include "tests/game/player/HandsFixture.h"

namespace hc::test {
namespace {

// The doors, the switch and the fire alarm. The scripts of levels 10, 17 and
// 23 are stood in for by reaches that record what was set off.
class DoorsTest : public HandsFixture {
 protected:
  void SetUp() override {
    HandsFixture::SetUp();
    saved_ = {InteractionReach::level10Kids, InteractionReach::level17FryPan,
              InteractionReach::level23OffMeshLink, InteractionReach::level23MagicEura,
              InteractionReach::level7LevelCompleteMagicEura};
    savedBell_ = InteractionReach::level7SchoolBell;
    savedQuake_ = InteractionReach::level7EarthQuakke;
  }
  // Making the game wires the real scripts, so the stand-ins go in after.
  void start(int level = 1) {
    HandsFixture::start(level);
    InteractionReach::level10Kids = recorder("Kids10");
    InteractionReach::level17FryPan = recorder("FryPan17");
    InteractionReach::level23OffMeshLink = recorder("OffMeshLink23");
    InteractionReach::level23MagicEura = recorder("MagicEura23");
  }
  void TearDown() override {
    InteractionReach::level10Kids = saved_[0];
    InteractionReach::level17FryPan = saved_[1];
    InteractionReach::level23OffMeshLink = saved_[2];
    InteractionReach::level23MagicEura = saved_[3];
    InteractionReach::level7LevelCompleteMagicEura = saved_[4];
    InteractionReach::level7SchoolBell = savedBell_;
    InteractionReach::level7EarthQuakke = savedQuake_;
    HandsFixture::TearDown();
  }
  // Level 7's script as the alarm sets it off: each step with whether the
  // dialogue is already open and the neighbour's reach at that moment.
  void recordLevelSeven() {
    const auto note = [this](const char* step) {
      reached.push_back(std::string(step) + (active("Talk/D2") ? "+D2 " : " ") +
                        std::to_string(static_cast<int>(NeighbourAi::instance->chase_Distance)));
    };
    InteractionReach::level7LevelCompleteMagicEura = [note]() -> GameObject* {
      note("goal");
      return nullptr;
    };
    InteractionReach::level7SchoolBell = [note]() -> AudioSource* {
      note("bell");
      return nullptr;
    };
    InteractionReach::level7EarthQuakke = [note] { note("quake"); };
  }
  InteractionReach::Object recorder(std::string name) {
    return [this, name]() -> GameObject* {
      reached.push_back(name);
      return nullptr;
    };
  }
  // A fixed object with its animation parameter, put between the player and
  // whatever else stands ahead.
  GameObject& fixture(const std::string& tag, const char* parameter) {
    GameObject& o = place(tag, {0.0f, 1.62f, -1.5f});
    o.SetActive(false);
    o.AddComponent<Animator>().bools = {parameter};
    o.SetActive(true);
    return o;
  }
  void holdItem(const std::string& tag) {
    take(tag);
    seconds(1.1);
  }
  bool parameter(GameObject& o, const char* name) {
    return o.GetComponent<Animator>()->GetBool(name);
  }

  std::vector<std::string> reached;

 private:
  std::vector<InteractionReach::Object> saved_;
  InteractionReach::Sound savedBell_;
  InteractionReach::Operation savedQuake_;
};

TEST_F(DoorsTest, ThePlainDoorKeepsTheItemInEightLevelsOnly) {
  const std::vector<int> keeping = {2, 4, 5, 7, 12, 13, 20, 24};
  for (int level = 1; level <= 25; ++level) {
    SCOPED_TRACE(level);
    start(level);
    holdItem("Map");
    GameObject& door = fixture("SimpleDoor", "OpenDoor");
    pressF();
    EXPECT_TRUE(parameter(door, "OpenDoor"));
    EXPECT_EQ(logCount("DoorOpenning"), 1u);
    const bool keeps = std::find(keeping.begin(), keeping.end(), level) != keeping.end();
    EXPECT_EQ(shown("HandMap"), keeps);
    EXPECT_EQ(controller().NoItemPose, !keeps);
    EXPECT_TRUE(door.activeInHierarchy());
    EXPECT_TRUE(hands().HasObjectInHand);
  }
}

// Once per setting of the flag, which the presence zone sets again.
TEST_F(DoorsTest, TheLevel7DoorCallsTheNeighbourWhileItIsOutsideTheZone) {
  start(7);
  fixture("SimpleDoor", "OpenDoor");
  pressF();
  EXPECT_EQ(logCount("Level7CutSceneOn"), 1u);
  EXPECT_FLOAT_EQ(NeighbourAi::instance->chase_Distance, 2.0f);
  EXPECT_FLOAT_EQ(NeighbourAi::instance->current_Chase_Distance, 2.0f);
  EXPECT_FALSE(hands().IsLevel7DoorClosed);

  NeighbourAi::instance->setReach(10.0f);
  frames(1);
  pressF();
  EXPECT_EQ(logCount("Level7CutSceneOn"), 1u);
  EXPECT_FLOAT_EQ(NeighbourAi::instance->chase_Distance, 10.0f);

  TriggerReach::setLevel7DoorClosed(true);  // the neighbour left the zone
  frames(1);
  pressF();
  EXPECT_EQ(logCount("Level7CutSceneOn"), 2u);
}

TEST_F(DoorsTest, TheKeyDoorOpensOnlyWhileTheLastKeyWasWhite) {
  start();
  holdItem("StoreKeyWhite");
  holdItem("StoreKeyRed");
  GameObject& door = fixture("DoorWithKey", "OpenDoor");
  pressF();
  EXPECT_EQ(logCount("FindTheRightKeyFirst"), 1u);
  EXPECT_FALSE(parameter(door, "OpenDoor"));
  EXPECT_TRUE(promptShown());
  EXPECT_TRUE(shown("HandStoreKeyRed"));

  world().destroy(door);
  frames(1);
  holdItem("StoreKeyWhite");
  hands().HandObject->SetActive(false);  // thrown: the flag stays
  GameObject& again = fixture("DoorWithKey", "OpenDoor");
  pressF();
  EXPECT_EQ(logCount("DoorOpenning"), 1u);
  EXPECT_TRUE(parameter(again, "OpenDoor"));
  EXPECT_TRUE(controller().NoItemPose);
  EXPECT_FALSE(promptShown());
  EXPECT_TRUE(active("Controls/Throw"));
  EXPECT_TRUE(active("Talk/D2"));
  EXPECT_EQ(world().time().timeScale(), 0.0f);
}

TEST_F(DoorsTest, TheStoreRoomAndLowerDoorsEmptyThePoseButKeepTheItemShown) {
  struct Case {
    int level;
    const char* tag;
    std::vector<std::string> reached;  // after two uses
    int kidsLines;
  };
  for (const Case& c :
       {Case{10, "StoreRoomDoor", {"Kids10"}, 1}, Case{3, "StoreRoomDoor", {}, 0},
        Case{
            3, "LowerDoor", {"OffMeshLink23", "MagicEura23", "OffMeshLink23", "MagicEura23"}, 0}}) {
    SCOPED_TRACE(std::to_string(c.level) + c.tag);
    start(c.level);
    reached.clear();
    holdItem("Apple");
    GameObject& door = fixture(c.tag, "OpenDoor");
    pressF();
    frames(1);  // F up again
    pressF();
    EXPECT_TRUE(parameter(door, "OpenDoor"));
    EXPECT_EQ(logCount("DoorOpenning"), 2u);
    EXPECT_TRUE(controller().NoItemPose);
    EXPECT_TRUE(shown("HandApple"));
    EXPECT_EQ(reached, c.reached);
    EXPECT_EQ(logCount("Level10KidsOn"), static_cast<std::size_t>(c.kidsLines));
  }
}

TEST_F(DoorsTest, TheSwitchStopsTheTelevisionEveryTime) {
  start();
  AudioSource& television = *hands().TVSound;
  GameObject& lightSwitch = fixture("Switch", "SwitchOff");
  pressF();
  frames(1);
  pressF();
  EXPECT_EQ(logCount("SwitchOff"), 2u);
  EXPECT_TRUE(parameter(lightSwitch, "SwitchOff"));
  EXPECT_FALSE(television.isPlaying());
  EXPECT_EQ(reached, (std::vector<std::string>{"FryPan17", "FryPan17"}));
  EXPECT_TRUE(active("Controls/Throw"));
  EXPECT_FALSE(promptShown());
}

// At level 7 the alarm rings in the school, in this order: the dialogue, the
// goal, the bell, the earthquake, then the neighbour hears it from anywhere.
TEST_F(DoorsTest, TheFireAlarmUntagsItselfAndSetsOffLevelSeven) {
  for (const int level : {3, 7}) {
    SCOPED_TRACE(level);
    start(level);
    reached.clear();
    recordLevelSeven();
    GameObject& alarm = place("FireAlaram");
    pressF();
    EXPECT_EQ(logCount("FireAlaramDoing"), 1u);
    EXPECT_EQ(alarm.tag(), "Untagged");
    EXPECT_FALSE(alarm.GetComponent<MinimapIcon>()->shown());
    EXPECT_TRUE(alarm.activeInHierarchy());
    const bool seven = level == 7;
    EXPECT_EQ(active("Talk/D2"), seven);
    const std::vector<std::string> levelSeven = {"goal+D2 10", "bell+D2 10", "quake+D2 10"};
    EXPECT_EQ(reached, seven ? levelSeven : std::vector<std::string>{});
    EXPECT_FLOAT_EQ(NeighbourAi::instance->chase_Distance, seven ? 2000.0f : 10.0f);
    frames(1);
    EXPECT_FALSE(promptShown());  // from the next frame it is any other object
    pressF();
    EXPECT_EQ(logCount("FireAlaramDoing"), 1u);
  }
}

}  // namespace
}  // namespace hc::test
