#pragma once

#include <cstdint>

#include "game/levels/LevelScript.h"

namespace hc {

class TypeRegistry;

// Level 16's staging script: the opening scene hands over to the flag camera
// for a few seconds before the player gets control, with the upper rooms'
// doors rearranged for play; the checkpoint counter then narrows the
// neighbour's reach from the fifth checkpoint on.
class Level16 : public LevelScriptOf<Level16> {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr double kFlagCameraTime = 3.0;

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> FlagCamera;
  Handle<GameObject> OpenUpperRoomRight;
  Handle<GameObject> ClosedUpperRoomRight;
  Handle<GameObject> UpperRoomDoorWithStairs;
  Handle<GameObject> ClosedUpperRoomRightDoor;
  Handle<GameObject> ClosedUpperLeftRoom;
  std::int32_t num = 0;

  void Start() override;
  void Update() override;
  std::int32_t onceFlag() const { return num1; }

 private:
  Sequence Cutscene1Off();
  Sequence FlagCameraOff();

  std::int32_t num1 = 1;
};

}  // namespace hc
