#pragma once

#include "game/levels/LevelScript.h"

namespace hc {

// A level's briefing script: on its first frame it takes its class's
// `instance` slot and opens the level's first dialogue, which holds the game
// still until the player closes it. It also holds the objects and counters
// that the player's interactions and the traps of its level reach.
template <class Derived>
class BriefingScriptOf : public LevelScriptOf<Derived> {
 public:
  void Start() override {
    this->registerInstance();
    this->sayDialogue(1);
  }
};

}  // namespace hc
