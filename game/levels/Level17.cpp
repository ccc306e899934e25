/*
 * Runs the opening and closing camera scenes of a level. Start registers the script and plays the
 * first scene, whose sequence waits the set time, then gives back the player, the player's things
 * and the neighbour. CutScene2 takes them away again for the second scene, and its sequence ends
 * in completeLevel instead of bringing them back.
 */
#include "game/levels/Level17.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Level17::Start() {
  registerInstance();
  startCameraScene({Player, Playerthings, Enemy}, Cutscene1, &Level17::Cutscene1Off);
}

Sequence Level17::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  show(Player, Playerthings, Enemy);
  if (TVSound) TVSound->Play();
  hide(Cutscene1);
}

// The returned bool is dropped, so reaching the checkpoint goal only turns num1 from 1 to 0, which
// registerType exposes read-only.
void Level17::Update() {
  firstTimeAtCheckpointGoal(num, num1);
}

// The closing scene stays up until the result panel takes over.
void Level17::CutScene2() {
  startCameraScene({Player, Playerthings, MagicEuraLight, Enemy}, Cutscene2,
                   &Level17::Cutscene2Off);
}

Sequence Level17::Cutscene2Off() {
  co_await Wait(Cutscene2Offtime);
  completeLevel();
}

void Level17::registerType(TypeRegistry& r) {
  r.add<Level17>("Level17")
      .field("Player", &Level17::Player)
      .field("Playerthings", &Level17::Playerthings)
      .field("Enemy", &Level17::Enemy)
      .field("TVSound", &Level17::TVSound)
      .field("Cutscene1", &Level17::Cutscene1)
      .field("Cutscene1Offtime", &Level17::Cutscene1Offtime)
      .field("Cutscene2", &Level17::Cutscene2)
      .field("Cutscene2Offtime", &Level17::Cutscene2Offtime)
      .field("FryPan", &Level17::FryPan)
      .field("CheckPoints", &Level17::CheckPoints)
      .field("MagicEuraLight", &Level17::MagicEuraLight)
      .field("num", &Level17::num)
      .readOnly("num1", &Level17::onceFlag)
      .method("CutScene2", &Level17::CutScene2);
}

}  // namespace hc
