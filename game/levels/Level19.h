#pragma once

#include "game/levels/LevelScript.h"

namespace hc {

class TypeRegistry;

// Level 19's staging script. Taking the powder shows its marker (the
// player's interactions reach MagicEuraForPowder); the powder trigger at the
// marker releases the powder effect and the checkpoint chain.
class Level19_CutScene1 : public LevelScriptOf<Level19_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> MagicEuraForPowder;
  Handle<GameObject> CheckPoints;
  Handle<GameObject> ParticlePowder;

  void Start() override;
  // Level 19 has no second scene; a scene may bind this and nothing happens.
  void CutScene2() {}

 private:
  Sequence Cutscene1Off();
};

// The trigger volume at level 19's powder marker: 2 s after the player first
// enters it the neighbour's reach widens, the powder effect and the
// checkpoint chain show, and the trigger's object goes out of play.
class Level19_TriggerEnterPowder : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr double kDelay = 2.0;
  static constexpr float kReachAfterPowder = 100.0f;

  void OnTriggerEnter(GameObject& other) override;

 private:
  // A second entry within the wait starts another run, which ends unfinished
  // when the first one takes the object out of play.
  Sequence ActionTriggerEneter();
};

}  // namespace hc
