/*
 * Treats the arrival of an object tagged "Enemy" as the level's completion, and ignores it while
 * there is no game manager.
 */
#include "game/core/LevelCompleteEnemy.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameManager.h"

namespace hc {

void LevelCompleteEnemy::OnTriggerEnter(GameObject& other) {
  if (!other.compareTag("Enemy")) return;
  if (GameManager* flow = GameManager::instance.get()) flow->LevelComplete();
}

void LevelCompleteEnemy::registerType(TypeRegistry& r) {
  r.add<LevelCompleteEnemy>("LevelCompleteEnemy");
}

}  // namespace hc
