/*
 * Adds level 15's own steps to the shared main-door opening: afterOpening swaps the stairs door to
 * its open form, and OpenDoorsMain opens the main door and shows the fear point.
 */
#include "game/levels/Level15.h"

namespace hc {

void Level15_CutScene1::afterOpening() {
  show(OpenDoorWithStairs);
  hide(ClosedDoorWithStairs);
}

void Level15_CutScene1::OpenDoorsMain() {
  openDoor(ClosedMainDoor, OpenMainDoor);
  show(GotoFealFearPointEnemy);
}

void Level15_CutScene1::registerType(TypeRegistry& r) {
  addType<Level15_CutScene1>(r, "Level15_CutScene1")
      .field("GotoFealFearPointEnemy", &Level15_CutScene1::GotoFealFearPointEnemy)
      .field("OpenDoorWithStairs", &Level15_CutScene1::OpenDoorWithStairs)
      .field("ClosedDoorWithStairs", &Level15_CutScene1::ClosedDoorWithStairs)
      .method("OpenDoorsMain", &Level15_CutScene1::OpenDoorsMain);
}

}  // namespace hc
