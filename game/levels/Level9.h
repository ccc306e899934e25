#pragma once

#include <cstdint>

#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 9's staging script: an opening camera scene, and a rule that opens
// the main door and shows the neighbour's fear point once the scene has
// raised the hit counter to 2.
class Level9 : public LevelScriptOf<Level9> {
 public:
  static void registerType(TypeRegistry& r);

  static constexpr std::int32_t kHitsToOpen = 2;

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> ClosedMainDoor;
  Handle<GameObject> OpenMainDoor;
  Handle<GameObject> GotoFealFearPointEnemy;
  std::int32_t TimeEnemyHit = 0;  // raised by the scene

  void Start() override;
  void Update() override;
  void OpenDoorsMain();

 private:
  Sequence Cutscene1Off();
};

// Level 9's briefing script. Its dialogue opens over the opening scene and
// holds it until the player closes it.
class Level9_CutScene1 : public BriefingScriptOf<Level9_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
