/*
 * Picks the level to play, from the test setting or from the store, and turns it into one
 * zero-based index that selects both the object group and the spawn point. Awake and Start run the
 * same activation, so its steps must bear repeating; only the "PlayerSpawned" log line is kept to
 * the first pass.
 */
#include "game/core/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/Preferences.h"

namespace hc {

void LevelManager::activate(bool creationStep) {
  Preferences prefs = Preferences::Instance(world());
  if (testLevel) {
    curLevel = testLevelNum;
    // Storing the test level lets whatever reads the record, such as the goal volumes, see the
    // same number.
    prefs.setLevel(testLevelNum);
  } else {
    curLevel = prefs.Level();
  }
  const std::size_t index = levelIndex();
  if (Player && respawnPlayer) placePlayer(index, creationStep);
  if (index < Levels.size()) Activate(Levels[index]);
  world().log().write("level " + std::to_string(Preferences::Instance(world()).Level()));
}

// The store may hold a level the game never writes (an old or edited save);
// activation uses the nearest real level instead of reading past the groups.
std::size_t LevelManager::levelIndex() {
  // An empty list counts as one level because std::clamp needs a low bound no higher than its high
  // one; activate then finds index 0 out of range.
  const auto count = static_cast<std::int32_t>(std::max<std::size_t>(Levels.size(), 1));
  const std::int32_t clamped = std::clamp(curLevel, 1, count);
  // Only the index is corrected: with 25 groups a stored 30 gives index 24, while curLevel and the
  // store keep 30.
  if (clamped != curLevel)
    world().log().warning("stored level " + std::to_string(curLevel) + " is outside 1.." +
                          std::to_string(count) + "; starting level " + std::to_string(clamped));
  return static_cast<std::size_t>(clamped - 1);
}

void LevelManager::placePlayer(std::size_t index, bool creationStep) {
  if (creationStep) world().log().write("PlayerSpawned");
  const GameObject* spawn = index < playerSpawns.size() ? playerSpawns[index].get() : nullptr;
  if (!spawn) return;
  // The capsule mover would otherwise keep the player where it stood.
  auto* mover = Player->GetComponent<CharacterController>();
  if (mover) mover->setEnabled(false);
  Player->transform().setPosition(spawn->transform().position());
  Player->transform().setRotation(spawn->transform().rotation());
  if (mover) mover->setEnabled(true);
}

void LevelManager::registerType(TypeRegistry& r) {
  r.add<LevelManager>("LevelManager")
      .field("Levels", &LevelManager::Levels)
      .field("Player", &LevelManager::Player)
      .field("respawnPlayer", &LevelManager::respawnPlayer)
      .field("playerSpawns", &LevelManager::playerSpawns)
      .field("testLevel", &LevelManager::testLevel)
      .field("testLevelNum", &LevelManager::testLevelNum)
      .readOnly("curLevel", &LevelManager::activatedLevel);
}

}  // namespace hc
