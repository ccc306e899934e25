/*
 * Plays the shared opening: Start takes the player out and shows the scene, and Cutscene1Off
 * reverses that after Cutscene1Offtime seconds.
 */
#include "game/levels/MainDoorOpening.h"

namespace hc {

void MainDoorOpening::Start() {
  registerInstance();
  show(ClosedMainDoor);
  startCameraScene({Player, Playerthings, Enemy, MainDoor}, Cutscene1, Cutscene1Off());
}

Sequence MainDoorOpening::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  hide(ClosedMainDoor);
  show(Player, Playerthings, Enemy);
  hide(MainDoor, Cutscene1);
  // Runs last, so a level's own switches win over the ones above.
  afterOpening();
}

}  // namespace hc
