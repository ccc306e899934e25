/*
 * Chooses what the player's entry does from the level number in the store at that moment. A
 * scripted level runs its wired operation, and the rest go to the game manager.
 */
#include "game/core/LevelCompletePlayer.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/Preferences.h"
#include "game/core/TriggerReach.h"

namespace hc {

void LevelCompletePlayer::OnTriggerEnter(GameObject& other) {
  if (!other.compareTag("Player")) return;
  switch (Preferences::Instance(world()).Level()) {
    case 10:
      TriggerReach::call(TriggerReach::level10CutScene2);
      break;
    case 17:
      TriggerReach::call(TriggerReach::level17CutScene2);
      break;
    case 23:
      TriggerReach::call(TriggerReach::level23CutScene3);
      break;
    case kCountOnceLevel:
      TriggerReach::call(TriggerReach::level25CountTrigger);
      // This runs even when the operation is unwired. The other scripted levels leave the volume
      // enabled, so a later entry makes their call again.
      setEnabled(false);
      break;
    default:
      if (GameManager* flow = GameManager::instance.get()) flow->LevelComplete();
  }
}

void LevelCompletePlayer::registerType(TypeRegistry& r) {
  r.add<LevelCompletePlayer>("LevelCompletePlayer");
}

}  // namespace hc
