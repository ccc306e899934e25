#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/input/InputControl.h"
#include "engine/runtime/MathUtil.h"
#include "tests/game/player/SandboxGame.h"

namespace hc::test {
namespace {

// Every interaction object of the sandbox house, used where it stands: the
// shelf walked along from the apple to the water bottle, then the wall of
// doors, the switch and the fire alarm.
class SandboxHandsTest : public SandboxGame {
 protected:
  void SetUp() override {
    SandboxGame::SetUp();
    object("Neighbour").SetActive(false);
    object("Kid").SetActive(false);
  }
  // Stands before it, facing it: 2.75 m out from the shelf (along +z) or
  // 1.95 m out from the east wall (along -x), kept clear of the walls.
  void standBefore(const GameObject& target, bool shelf) {
    const glm::vec3 at = target.transform().position();
    const glm::vec3 feet = shelf ? glm::vec3(std::clamp(at.x, -7.4f, -0.5f), 0.02f, -3.0f)
                                 : glm::vec3(6.0f, 0.02f, at.z);
    const glm::vec3 toward = at - feet;
    Transform& body = object("Player").transform();
    body.setPosition(feet);
    body.setRotation(glm::angleAxis(std::atan2(-toward.x, -toward.z), kUp));
    frames(2);
  }
  void pressF() {
    input().press(InputControl::key(VirtualKey::F));
    frames(1);
  }
};

TEST_F(SandboxHandsTest, EveryItemOnTheShelfCanBeTaken) {
  const std::vector<std::string> shelf = {
      "Apple",         "CocaCola", "Powder",   "Plates",        "Torch",
      "Battery1",      "Battery2", "FryPan",   "Medicine",      "BubbleGun",
      "LaserGun",      "OilPump",  "WaterGun", "StoreKeyWhite", "StoreKeyRed",
      "StoreKeyGreen", "Napkin",   "Map",      "WaterBottle"};
  for (const std::string& name : shelf) {
    SCOPED_TRACE(name);
    const Handle<GameObject> item = &object("Items/" + name);
    standBefore(*item, true);
    EXPECT_TRUE(object("Canvas/PickUpButton").activeInHierarchy());
    pressF();
    seconds(1.1);
    EXPECT_FALSE(item);
  }
  EXPECT_TRUE(object("Player/Camera/Hands/TorchLight").activeInHierarchy());
  EXPECT_TRUE(object("Player/Camera/Hands/HandWaterBottle").activeInHierarchy());
}

TEST_F(SandboxHandsTest, EveryDoorTheSwitchAndTheAlarmCanBeUsed) {
  struct Case {
    const char* path;
    const char* line;
  };
  for (const Case c :
       {Case{"Fixtures/KeyDoor/Closed", "FindTheRightKeyFirst"},
        Case{"Fixtures/PlainDoor/Closed", "DoorOpenning"},
        Case{"Fixtures/StoreRoomDoor/Closed", "DoorOpenning"},
        Case{"Fixtures/LowerDoor/Closed", "DoorOpenning"}, Case{"Fixtures/TVSwitch", "SwitchOff"},
        Case{"Fixtures/FireAlarm", "FireAlaramDoing"}}) {
    SCOPED_TRACE(c.path);
    GameObject& target = object(c.path);
    standBefore(target, false);
    EXPECT_TRUE(object("Canvas/PickUpButton").activeInHierarchy());
    const std::size_t before = logCount(c.line);
    pressF();
    EXPECT_EQ(logCount(c.line), before + 1);
  }
  EXPECT_TRUE(object("Fixtures/PlainDoor/Open").activeInHierarchy());
  EXPECT_TRUE(component<Animator>("Fixtures/TVSwitch").GetBool("SwitchOff"));
  EXPECT_EQ(object("Fixtures/FireAlarm").tag(), "Untagged");
}

}  // namespace
}  // namespace hc::test
