/*
 * Runs level 10's opening scene and its closing run as chains of timed coroutines. In the closing
 * run each step waits, switches objects and starts the next step, until CutScene3off completes the
 * level. The waits after the first come from the scene-length fields.
 */
#include "game/levels/Level10.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level10::Start() {
  registerInstance();
  startCameraScene({Player, Playerthings}, Cutscene1, &Level10::Cutscene1Off);
}

Sequence Level10::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  endCameraScene({Player, Playerthings}, Cutscene1);
}

// Returns at once while the run goes on by itself. With Cutscene2Offtime at 4 and Cutscene3Offtime
// at 3, the level completes 2.5 + 4 + 3 = 9.5 seconds after the call.
void Level10::CutScene2() {
  world().log().write("CutScene2On");
  StartSequence(CutScene2On());
}

// The player and the controls stay out of play from here to the result.
Sequence Level10::CutScene2On() {
  co_await Wait(kClosingDelay);
  hide(Player, Playerthings);
  OpenDoorsMain();
  show(Cutscene2);
  StartSequence(CutScene2off());
}

Sequence Level10::CutScene2off() {
  co_await Wait(Cutscene2Offtime);
  hide(Cutscene2);
  show(Cutscene3);
  StartSequence(CutScene3off());
}

Sequence Level10::CutScene3off() {
  co_await Wait(Cutscene3Offtime);
  // Cutscene3 is not hidden first, so it is still shown when the level completes.
  completeLevel();
}

void Level10::OpenDoorsMain() {
  openDoor(ClosedMainDoor, OpenMainDoor);
}

void Level10::registerType(TypeRegistry& r) {
  r.add<Level10>("Level10")
      .field("Player", &Level10::Player)
      .field("Playerthings", &Level10::Playerthings)
      .field("Cutscene1", &Level10::Cutscene1)
      .field("Cutscene1Offtime", &Level10::Cutscene1Offtime)
      .field("Cutscene2", &Level10::Cutscene2)
      .field("Cutscene2Offtime", &Level10::Cutscene2Offtime)
      .field("Cutscene3", &Level10::Cutscene3)
      .field("Cutscene3Offtime", &Level10::Cutscene3Offtime)
      .field("ClosedMainDoor", &Level10::ClosedMainDoor)
      .field("OpenMainDoor", &Level10::OpenMainDoor)
      .field("Kids", &Level10::Kids)
      .method("CutScene2", &Level10::CutScene2)
      .method("OpenDoorsMain", &Level10::OpenDoorsMain);
}

// The base's registerAs adds the counter and its once flag, so nothing is listed here.
void Level10_CutScene1::registerType(TypeRegistry& r) {
  registerAs(r, "Level10_CutScene1");
}

}  // namespace hc
