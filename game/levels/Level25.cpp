/*
 * Plays the opening scene, then counts deliveries until the level is done. CountTrigger only
 * raises the counter; Update notices the goal on a later check and starts the delayed completion.
 */
#include "game/levels/Level25.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/neighbour/PlayerFollower.h"

namespace hc {

void Level25::Start() {
  registerInstance();
  startCameraScene({Kids, Player, Playerthings}, Cutscene1, &Level25::Cutscene1Off);
}

Sequence Level25::Cutscene1Off() {
  co_await Wait(Cutscene1Offtime);
  endCameraScene({Player, Playerthings, Kids}, Cutscene1);
}

void Level25::CountTrigger() {
  if (PlayerFollower* follower = PlayerFollower::instance.get()) follower->CheckKid();
  ++counter;
}

void Level25::Update() {
  if (completing_ || counter != kKidsToDeliver) return;
  // The counter stays at 2 during the 4 second wait, so without this flag each further Update
  // would start another LevelComplete.
  completing_ = true;
  StartSequence(LevelComplete());
}

Sequence Level25::LevelComplete() {
  co_await Wait(kCompleteDelay);
  completeLevel();
}

void Level25::registerType(TypeRegistry& r) {
  r.add<Level25>("Level25")
      .field("Player", &Level25::Player)
      .field("Playerthings", &Level25::Playerthings)
      .field("Cutscene1", &Level25::Cutscene1)
      .field("Cutscene1Offtime", &Level25::Cutscene1Offtime)
      .field("Kids", &Level25::Kids)
      .field("counter", &Level25::counter)
      .method("CountTrigger", &Level25::CountTrigger);
}

}  // namespace hc
