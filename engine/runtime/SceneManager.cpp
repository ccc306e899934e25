/*
 * Holds one requested scene id until the world swaps scenes at a frame start; a later valid
 * request replaces an earlier one.
 */
#include "engine/runtime/SceneManager.h"

#include "engine/runtime/World.h"

namespace hc {

bool SceneManager::LoadScene(const std::string& sceneId) {
  if (!source_ || !source_->exists(sceneId)) {
    if (world_)
      world_->log().warning("no scene \"" + sceneId + "\" to load; staying in this scene");
    return false;
  }
  pending_ = sceneId;
  return true;
}

void SceneManager::applyPending(World& world) {
  if (!pending_) return;
  const std::string id = *pending_;
  // Cleared before the swap, so a request made while the old scene unloads survives, and a load
  // that throws is not repeated.
  pending_.reset();
  world.unloadScene();
  world.random().restart();
  active_ = source_->load(id, world);
  world.notifySceneLoaded();
}

}  // namespace hc
