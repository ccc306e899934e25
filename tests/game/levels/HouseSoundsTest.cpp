// The game-play scene's sounds at their moments, from the shipped scene data:
// each case does what the player or a level does and reads what the
// speakers were asked to play.
#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/MathUtil.h"
#include "engine/ui/InputField.h"
#include "game/levels/Level11.h"
#include "game/levels/Level12.h"
#include "game/levels/Level17.h"
#include "game/levels/Level9.h"
#include "game/neighbour/DetectEnemy.h"
#include "game/player/PlayerInteractions.h"
#include "game/player/ThrowEventCall.h"
#include "game/player/ThrowMe.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {
namespace {

class HouseSoundsTest : public GameplayFixture {
 public:  // the table of cases names the steps
  std::size_t played(const std::string& line) {
    const auto& lines = audio_->lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
  }
  GameObject& object(const std::string& path) {
    GameObject* o = world().findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }

  // The apple's hand object shown and held, as its pick-up leaves it.
  ThrowEventCall& holdApple() {
    PlayerInteractions& hands = *PlayerInteractions::instance;
    hands.HandObject = hands.HandApple;
    hands.HasObjectInHand = true;
    Activate(hands.HandApple);
    frames(1);
    return *hands.HandApple->GetComponent<ThrowEventCall>();
  }
  void throwHeldItem() {
    holdApple();
    ThrowMe::instance->Throw();
    frames(2);
  }
  void dropHeldItem() {
    holdApple().isAutoThrow = true;
    frames(2);
  }

  // About four metres straight ahead from `from`, the neighbour out of the way.
  void walkFrom(const glm::vec3& from, const glm::vec3& ahead) {
    Deactivate(Handle<GameObject>(world().findPath("Level02/Neighbour")));
    GameObject& player = object("Player");
    player.transform().setPosition(from);
    player.transform().setRotation(lookRotation(ahead));
    seconds(0.5);  // settled on the floor
    audio_->clear();
    game_->input().scripted().setAxis(Axis::Vertical, 1.0f);
    seconds(0.6);
    game_->input().scripted().setAxis(Axis::Vertical, 0.0f);
  }
  void walkOnKitchenTiles() { walkFrom({4.0f, 0.02f, -1.0f}, kForward); }
  void walkOnHallBoards() { walkFrom({0.0f, 0.02f, -2.0f}, kForward); }

  void openTheMainDoor() {
    seconds(Level9::instance->Cutscene1Offtime + 0.1);
    Level9::instance->OpenDoorsMain();
  }
  void endTheLockerOpening() { seconds(Level12::instance->Cutscene1Offtime + 0.1); }
  void openTheLocker() {
    endTheLockerOpening();
    Level12::instance->OpenLock();
    seconds(6.0);  // the closing steps come after the lock's swing
  }
  void enterThePassword() {
    seconds(Level11::instance->Cutscene1Offtime + 0.1);
    GameObject& entry = *Level11::instance->LevelUnlockInputField;
    entry.SetActive(true);  // the computer shows it
    entry.GetComponentsInChildren<InputField>().front()->setText(std::string(Level11::kPassword));
    frames(1);
    Level11::instance->Check_Password();
  }
  void endTheTelevisionOpening() {
    EXPECT_EQ(played("play tvNoise on House/GroundFloor/LivingRoom/Television/Speaker"), 0u);
    seconds(Level17::instance->Cutscene1Offtime + 0.1);
  }

  // A bubble blown where the neighbour stands catches him, lifts him and
  // lets him go 3.3 s later.
  void catchTheNeighbourInABubble() {
    GameObject& neighbour = object("Level06/Neighbour");
    GameObject* bubble =
        world().instantiate("Bubble", neighbour.transform().position(), glm::quat(1, 0, 0, 0));
    ASSERT_NE(bubble, nullptr);
    bubble->GetComponent<DetectEnemy>()->OnTriggerEnter(neighbour);
    seconds(3.4);
  }
  void comeCloseToTheNeighbour() {
    GameObject& neighbour = object("Level02/Neighbour");
    object("Player").transform().setPosition(neighbour.transform().position() +
                                             glm::vec3(2.5f, 0.0f, 0.0f));
    frames(2);
  }
};

TEST_F(HouseSoundsTest, EachMomentPlaysItsClipWhereItHappens) {
  const struct {
    const char* what;
    int level;
    void (HouseSoundsTest::*act)();
    const char* line;
  } cases[] = {
      {"an item thrown", 2, &HouseSoundsTest::throwHeldItem,
       "play throw on Player/Camera/Hands/ThrowPoint"},
      {"an item dropped for another", 2, &HouseSoundsTest::dropHeldItem,
       "play throw on Player/Camera/Hands/ThrowPoint"},
      {"steps on the kitchen tiles", 2, &HouseSoundsTest::walkOnKitchenTiles,
       "play stepTile on Player"},
      {"steps on the hall boards", 2, &HouseSoundsTest::walkOnHallBoards,
       "play stepWood on Player"},
      {"level 9's main door opening", 9, &HouseSoundsTest::openTheMainDoor,
       "play doorOpen on House/Doors/MainDoor/Closed"},
      {"level 11's doors opening to the password", 11, &HouseSoundsTest::enterThePassword,
       "play doorOpen on House/Doors/LowerDoor/Closed"},
      {"level 12's kitchen door shutting after the opening", 12,
       &HouseSoundsTest::endTheLockerOpening, "play doorClose on House/Doors/KitchenDoor/Open"},
      {"level 12's kitchen door opening with the locker", 12, &HouseSoundsTest::openTheLocker,
       "play doorOpen on House/Doors/KitchenDoor/Closed"},
      {"level 17's television after the opening", 17, &HouseSoundsTest::endTheTelevisionOpening,
       "play tvNoise on House/GroundFloor/LivingRoom/Television/Speaker"},
      {"the bubble letting the neighbour go", 6, &HouseSoundsTest::catchTheNeighbourInABubble,
       "play bubblePop on Bubble"},
      {"the neighbour seeing the player", 2, &HouseSoundsTest::comeCloseToTheNeighbour,
       "play alertSting on Level02/Neighbour"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    makeGame();  // a case may leave the game frozen (a dialogue, a catch)
    playPastBriefing(c.level);
    (this->*c.act)();
    EXPECT_GE(played(c.line), 1u);
  }
}

// The creak goes on after its form is hidden; a form that is already gone
// makes no sound going again (level 9 opens its door on every frame once
// the neighbour has been hit twice).
TEST_F(HouseSoundsTest, ADoorSoundsOnceAndToItsEndHoweverOftenItIsOpened) {
  playPastBriefing(9);
  openTheMainDoor();
  frames(1);
  Level9::instance->OpenDoorsMain();
  seconds(1.0);
  EXPECT_EQ(played("play doorOpen on House/Doors/MainDoor/Closed"), 1u);
  EXPECT_EQ(played("stop doorOpen on House/Doors/MainDoor/Closed"), 0u);
}

}  // namespace
}  // namespace hc::test
