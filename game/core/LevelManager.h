#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/World.h"

namespace hc {

class TypeRegistry;

// Turns on the current level's object group in the gameplay scene and puts
// the player at that level's spawn point. Runs its activation twice: when
// created and again on its first frame.
class LevelManager : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::vector<Handle<GameObject>> Levels;  // element N-1 is level N's group
  Handle<GameObject> Player;
  bool respawnPlayer = false;
  std::vector<Handle<GameObject>> playerSpawns;  // element N-1 for level N
  bool testLevel = false;
  std::int32_t testLevelNum = 1;

  void Awake() override { activate(true); }
  std::int32_t activatedLevel() const { return curLevel; }
  void Start() override { activate(false); }

 private:
  void activate(bool creationStep);
  std::size_t levelIndex();
  void placePlayer(std::size_t index, bool creationStep);

  std::int32_t curLevel = 0;
};

}  // namespace hc
