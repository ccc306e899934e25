#pragma once

#include "game/levels/UpperRoomsLevel.h"

namespace hc {

// Level 21's staging script: the upper rooms' opening, with the main door
// hidden exactly while the scene plays.
class Level21 : public UpperRoomsLevel<Level21> {
 public:
  static void registerType(TypeRegistry& r) { registerAs(r, "Level21"); }

  Handle<GameObject> MainDoor;

 private:
  friend class UpperRoomsLevel<Level21>;
  static void registerMainDoor(TypeBuilder<Level21>& type) {
    type.field("MainDoor", &Level21::MainDoor);
  }
  const Handle<GameObject>& mainDoorOrNone() const { return MainDoor; }
};

}  // namespace hc
