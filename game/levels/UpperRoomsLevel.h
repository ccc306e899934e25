#pragma once

#include <cstdint>

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/LevelScript.h"

namespace hc {

// Levels 21 and 22 play alike: the opening scene takes the stairs door away
// while it plays and leaves the upper right room open for play, and the
// checkpoint counter narrows the neighbour's reach from the fifth checkpoint
// on. Level 21 also hides its main door during the scene: a level that has
// one declares `MainDoor` and registers it in registerMainDoor().
template <class Derived>
class UpperRoomsLevel : public LevelScriptOf<Derived> {
 public:
  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> OpenUpperRoomRight;
  Handle<GameObject> ClosedUpperRoomRight;
  Handle<GameObject> UpperRoomDoorWithStairs;
  std::int32_t num = 0;

  void Start() override {
    this->registerInstance();
    this->startCameraScene({Player, Playerthings, Enemy, mainDoor()}, Cutscene1, Cutscene1Off());
    this->hide(UpperRoomDoorWithStairs);
  }
  void Update() override { this->checkpointCounter(num, num1); }
  std::int32_t onceFlag() const { return num1; }

 protected:
  // The scene fields in their declared order; the main door, where there
  // is one, follows the opening's length.
  static void registerAs(TypeRegistry& r, const char* name) {
    TypeBuilder<Derived> type = r.add<Derived>(name);
    type.field("Player", &UpperRoomsLevel::Player)
        .field("Playerthings", &UpperRoomsLevel::Playerthings)
        .field("Enemy", &UpperRoomsLevel::Enemy)
        .field("Cutscene1", &UpperRoomsLevel::Cutscene1)
        .field("Cutscene1Offtime", &UpperRoomsLevel::Cutscene1Offtime);
    Derived::registerMainDoor(type);
    type.field("OpenUpperRoomRight", &UpperRoomsLevel::OpenUpperRoomRight)
        .field("ClosedUpperRoomRight", &UpperRoomsLevel::ClosedUpperRoomRight)
        .field("UpperRoomDoorWithStairs", &UpperRoomsLevel::UpperRoomDoorWithStairs)
        .field("num", &UpperRoomsLevel::num)
        .readOnly("num1", &UpperRoomsLevel::onceFlag);
  }
  static void registerMainDoor(TypeBuilder<Derived>&) {}
  // Without a main door the handle stays empty and switching it does nothing.
  const Handle<GameObject>& mainDoorOrNone() const { return none_; }

 private:
  const Handle<GameObject>& mainDoor() const {
    return static_cast<const Derived&>(*this).mainDoorOrNone();
  }
  Sequence Cutscene1Off() {
    co_await Wait(Cutscene1Offtime);
    this->show(Player, Playerthings, Enemy, mainDoor(), OpenUpperRoomRight);
    this->hide(ClosedUpperRoomRight);
    this->show(UpperRoomDoorWithStairs);
    this->hide(Cutscene1);
  }

  Handle<GameObject> none_;
  std::int32_t num1 = 1;
};

}  // namespace hc
