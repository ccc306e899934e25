/*
 * Chains the level's camera scenes through timed sequences. The opening and CutScene2 each hide
 * the player and bring the player back when their time is up. CutScene3 instead runs on through
 * CutScene3On and LevelComp to completeLevel, without showing the player again.
 */
#include "game/levels/Level23.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level23::Start() {
  registerInstance();
  // The kids are needed in the opening scene, so they are shown before it starts and hidden when
  // its time is up.
  show(Kids);
  startCameraScene({ClosedUpperMostRightRoomDoor, Player, Playerthings}, Cutscene1,
                   &Level23::Cutscene1Off);
}

Sequence Level23::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  hide(Kids);
  endCameraScene({ClosedUpperMostRightRoomDoor, Player, Playerthings}, Cutscene1);
}

void Level23::CutScene2() {
  world().log().write("CutScene2On");
  hide(Enemy);
  // Moved while hidden, so the jump to the marker is not seen. CutScene2off does not show Enemy
  // again.
  moveTo(Enemy, EnemyTransFormPosition);
  startCameraScene({Player, Playerthings}, Cutscene2, &Level23::CutScene2off);
}

Sequence Level23::CutScene2off() {
  co_await Wait(Cutscene2Offtime);
  show(Kids);
  hide(Cutscene2);
  show(Player, Playerthings);
}

void Level23::CutScene3() {
  world().log().write("CutScene3On");
  hide(Player, Playerthings);
  OpenDoorsMain();
  show(Cutscene3);
  StartSequence(CutScene3On());
}

// Also registered as a method, so it can be called without CutScene3. A repeated call makes no
// door sound, since the closed form is hidden by then.
void Level23::OpenDoorsMain() {
  openDoor(ClosedMainDoor, OpenMainDoor);
}

Sequence Level23::CutScene3On() {
  co_await Wait(Cutscene3Offtime);
  hide(Cutscene3);
  show(Cutscene4);
  // The two waits add up: with offtimes of 5 and 3 seconds the level completes 8 seconds after
  // CutScene3.
  StartSequence(LevelComp());
}

Sequence Level23::LevelComp() {
  co_await Wait(Cutscene4Offtime);
  completeLevel();
}

void Level23::registerType(TypeRegistry& r) {
  r.add<Level23>("Level23")
      .field("Player", &Level23::Player)
      .field("Playerthings", &Level23::Playerthings)
      .field("Enemy", &Level23::Enemy)
      .field("EnemyTransFormPosition", &Level23::EnemyTransFormPosition)
      .field("ClosedUpperMostRightRoomDoor", &Level23::ClosedUpperMostRightRoomDoor)
      .field("Cutscene1", &Level23::Cutscene1)
      .field("Cutscene1Offtime", &Level23::Cutscene1Offtime)
      .field("Cutscene2", &Level23::Cutscene2)
      .field("Cutscene2Offtime", &Level23::Cutscene2Offtime)
      .field("Cutscene3", &Level23::Cutscene3)
      .field("Cutscene3Offtime", &Level23::Cutscene3Offtime)
      .field("Cutscene4", &Level23::Cutscene4)
      .field("Cutscene4Offtime", &Level23::Cutscene4Offtime)
      .field("ClosedMainDoor", &Level23::ClosedMainDoor)
      .field("OpenMainDoor", &Level23::OpenMainDoor)
      .field("Kids", &Level23::Kids)
      .field("MagicEura", &Level23::MagicEura)
      .field("OffMeshLink", &Level23::OffMeshLink)
      .method("CutScene2", &Level23::CutScene2)
      .method("CutScene3", &Level23::CutScene3)
      .method("OpenDoorsMain", &Level23::OpenDoorsMain);
}

}  // namespace hc
