/*
 * Plays the opening scene and watches a hit counter that opens the main door. Update compares the
 * counter with the goal on each call and, on a match, frightens the neighbour and opens the door.
 */
#include "game/levels/Level9.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level9::Start() {
  registerInstance();
  startCameraScene({Player, Playerthings, Enemy}, Cutscene1, &Level9::Cutscene1Off);
}

Sequence Level9::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  endCameraScene({Player, Playerthings, Enemy}, Cutscene1);
}

void Level9::Update() {
  if (TimeEnemyHit != kHitsToOpen) return;
  frightenNeighbour();
  // Runs on each Update while the counter stands at 2. The door sound still plays once, because
  // swapDoor sounds only a form that is active and the first call hides the closed one.
  OpenDoorsMain();
}

void Level9::OpenDoorsMain() {
  openDoor(ClosedMainDoor, OpenMainDoor);
  show(GotoFealFearPointEnemy);
}

void Level9::registerType(TypeRegistry& r) {
  r.add<Level9>("Level9")
      .field("Player", &Level9::Player)
      .field("Playerthings", &Level9::Playerthings)
      .field("Enemy", &Level9::Enemy)
      .field("Cutscene1", &Level9::Cutscene1)
      .field("Cutscene1Offtime", &Level9::Cutscene1Offtime)
      .field("ClosedMainDoor", &Level9::ClosedMainDoor)
      .field("OpenMainDoor", &Level9::OpenMainDoor)
      .field("GotoFealFearPointEnemy", &Level9::GotoFealFearPointEnemy)
      .field("TimeEnemyHit", &Level9::TimeEnemyHit)
      .method("OpenDoorsMain", &Level9::OpenDoorsMain);
}

void Level9_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level9_CutScene1>("Level9_CutScene1");
}

}  // namespace hc
