/*
 * Stages level 16's opening in two timed steps, the scene and then the flag camera, before the
 * player, the controls and the neighbour return. Start hides three door objects that FlagCameraOff
 * shows again. Update passes the checkpoint counter on every frame.
 */
#include "game/levels/Level16.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level16::Start() {
  registerInstance();
  startCameraScene({Player, Playerthings, Enemy}, Cutscene1, &Level16::Cutscene1Off);
  hide(ClosedUpperLeftRoom, ClosedUpperRoomRightDoor, UpperRoomDoorWithStairs);
}

Sequence Level16::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  show(FlagCamera);  // before the scene's camera goes, so a camera always shows
  hide(Cutscene1);
  StartSequence(FlagCameraOff());
}

// With Cutscene1Offtime at 10, play begins 10 + 3 = 13 seconds after the start.
Sequence Level16::FlagCameraOff() {
  co_await Wait(kFlagCameraTime);
  hide(FlagCamera);
  show(Player, Playerthings, Enemy, ClosedUpperRoomRightDoor, ClosedUpperLeftRoom,
       OpenUpperRoomRight);
  // This is a different object from ClosedUpperRoomRightDoor, which was shown just above and
  // stays.
  hide(ClosedUpperRoomRight);
  show(UpperRoomDoorWithStairs);
}

void Level16::Update() {
  // Unlike CheckpointBriefingOf, no callback is passed, so the fifth checkpoint opens no dialogue
  // here.
  checkpointCounter(num, num1);
}

void Level16::registerType(TypeRegistry& r) {
  r.add<Level16>("Level16")
      .field("Player", &Level16::Player)
      .field("Playerthings", &Level16::Playerthings)
      .field("Enemy", &Level16::Enemy)
      .field("Cutscene1", &Level16::Cutscene1)
      .field("Cutscene1Offtime", &Level16::Cutscene1Offtime)
      .field("FlagCamera", &Level16::FlagCamera)
      .field("OpenUpperRoomRight", &Level16::OpenUpperRoomRight)
      .field("ClosedUpperRoomRight", &Level16::ClosedUpperRoomRight)
      .field("UpperRoomDoorWithStairs", &Level16::UpperRoomDoorWithStairs)
      .field("ClosedUpperRoomRightDoor", &Level16::ClosedUpperRoomRightDoor)
      .field("ClosedUpperLeftRoom", &Level16::ClosedUpperLeftRoom)
      .field("num", &Level16::num)
      .readOnly("num1", &Level16::onceFlag);
}

}  // namespace hc
