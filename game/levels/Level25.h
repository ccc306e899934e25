#pragma once

#include <cstdint>

#include "game/levels/LevelScript.h"

namespace hc {

class TypeRegistry;

// Level 25's staging script. The kids come into play with the player when
// the opening ends and follow the player; each of the level's two goals
// counts one kid delivered (CountTrigger), and the level completes a few
// seconds after the second.
class Level25 : public LevelScriptOf<Level25> {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr std::int32_t kKidsToDeliver = 2;
  static constexpr double kCompleteDelay = 4.0;

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> Kids;
  std::int32_t counter = 0;

  void Start() override;
  void Update() override;
  // Called by a goal the first time the player enters it.
  void CountTrigger();

 private:
  Sequence Cutscene1Off();
  Sequence LevelComplete();

  bool completing_ = false;
};

}  // namespace hc
