/*
 * Stages two timed camera scenes. Each start method hands startCameraScene the objects concerned,
 * the scene object and an ending coroutine, which waits for the scene's length and then puts the
 * level in order for play. The main door's closed form links the two: the first ending hides it
 * and the second brings it back.
 */
#include "game/levels/Level1.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level1_Cutscene1::Start() {
  startCameraScene({Player, Playerthings, Enemy, ClosedMainDoor}, Cutscene1,
                   &Level1_Cutscene1::Cutscene1Off);
}

Sequence Level1_Cutscene1::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  show(Player, Playerthings, Enemy);
  hide(ClosedMainDoor, Cutscene1);  // the main door stays open for play
}

// Needs Cutscene1Off to have finished: run later, that coroutine would show the player during this
// scene or hide the main door's closed form again.
void Level1_Cutscene1::CutScene2On() {
  startCameraScene({Player, Playerthings, Enemy, StoreRoomDoor}, Cutscene2,
                   &Level1_Cutscene1::Cutscene2Off);
  moveTo(Enemy, EnemyTransFormPosition);
}

Sequence Level1_Cutscene1::Cutscene2Off() {
  co_await Wait(Cutscene2Offtime);
  hide(Cutscene2);
  show(StoreRoomDoor, Player, Playerthings, Enemy);
  setNeighbourReach(Enemy, kReachAfterSecondScene);
  // The closed door was not in this scene's list because Cutscene1Off had already hidden it.
  show(LevelCompleteMagicEuraParticle, ClosedMainDoor);
}

void Level1_Cutscene1::registerType(TypeRegistry& r) {
  r.add<Level1_Cutscene1>("Level1_Cutscene1")
      .field("Player", &Level1_Cutscene1::Player)
      .field("Playerthings", &Level1_Cutscene1::Playerthings)
      .field("Enemy", &Level1_Cutscene1::Enemy)
      .field("ClosedMainDoor", &Level1_Cutscene1::ClosedMainDoor)
      .field("OpenMainDoor", &Level1_Cutscene1::OpenMainDoor)
      .field("StoreRoomDoor", &Level1_Cutscene1::StoreRoomDoor)
      .field("Cutscene1", &Level1_Cutscene1::Cutscene1)
      .field("Cutscene1Offtime", &Level1_Cutscene1::Cutscene1Offtime)
      .field("Cutscene2", &Level1_Cutscene1::Cutscene2)
      .field("Cutscene2Offtime", &Level1_Cutscene1::Cutscene2Offtime)
      .field("EnemyTransFormPosition", &Level1_Cutscene1::EnemyTransFormPosition)
      .field("LevelCompleteMagicEuraParticle", &Level1_Cutscene1::LevelCompleteMagicEuraParticle)
      .method("CutScene2On", &Level1_Cutscene1::CutScene2On);
}

}  // namespace hc
