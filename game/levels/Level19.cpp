/*
 * Plays an opening camera scene and handles the powder trigger. Start hides the player, the
 * player's things and the neighbour, and Cutscene1Off returns all three together. The trigger runs
 * on its own, reaching the neighbour and the level script through their shared instances when its
 * wait is over.
 */
#include "game/levels/Level19.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/neighbour/NeighbourAi.h"

namespace hc {

void Level19_CutScene1::Start() {
  registerInstance();
  startCameraScene({Player, Playerthings, Enemy}, Cutscene1, &Level19_CutScene1::Cutscene1Off);
}

Sequence Level19_CutScene1::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  endCameraScene({Player, Enemy, Playerthings}, Cutscene1);
}

void Level19_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level19_CutScene1>("Level19_CutScene1")
      .field("Player", &Level19_CutScene1::Player)
      .field("Playerthings", &Level19_CutScene1::Playerthings)
      .field("Enemy", &Level19_CutScene1::Enemy)
      .field("Cutscene1", &Level19_CutScene1::Cutscene1)
      .field("Cutscene1Offtime", &Level19_CutScene1::Cutscene1Offtime)
      .field("MagicEuraForPowder", &Level19_CutScene1::MagicEuraForPowder)
      .field("CheckPoints", &Level19_CutScene1::CheckPoints)
      .field("ParticlePowder", &Level19_CutScene1::ParticlePowder)
      .method("CutScene2", &Level19_CutScene1::CutScene2);
}

void Level19_TriggerEnterPowder::OnTriggerEnter(GameObject& other) {
  if (other.compareTag("Player")) StartSequence(ActionTriggerEneter());
}

Sequence Level19_TriggerEnterPowder::ActionTriggerEneter() {
  co_await Wait(kDelay);
  // Both instances are looked up after the wait and checked separately, so a missing neighbour
  // does not hold back the powder effect and the checkpoints.
  if (NeighbourAi* neighbour = NeighbourAi::instance.get()) neighbour->setReach(kReachAfterPowder);
  if (Level19_CutScene1* script = Level19_CutScene1::instance.get()) {
    Activate(script->ParticlePowder);
    Activate(script->CheckPoints);
  }
  // Must stay last, because taking this object out of play also ends the sequences running on it.
  gameObject().SetActive(false);
}

void Level19_TriggerEnterPowder::registerType(TypeRegistry& r) {
  r.add<Level19_TriggerEnterPowder>("Level19_TriggerEnterPowder");
}

}  // namespace hc
