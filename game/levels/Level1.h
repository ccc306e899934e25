#pragma once

#include "game/levels/LevelScript.h"

namespace hc {

class TypeRegistry;

// Level 1's staging script: an opening camera scene with the main door's
// closed form away, and a second scene, started by a scene event through
// CutScene2On(), that puts the neighbour at its marker and ends with the
// store-room door back, the main door closed and the goal marker shown.
class Level1_Cutscene1 : public LevelScriptOf<Level1_Cutscene1> {
 public:
  static void registerType(TypeRegistry& r);

  // The neighbour's reach once the second scene is over.
  static constexpr float kReachAfterSecondScene = 50.0f;

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> ClosedMainDoor;
  Handle<GameObject> OpenMainDoor;  // no step switches it
  Handle<GameObject> StoreRoomDoor;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> Cutscene2;
  float Cutscene2Offtime = 0.0f;
  Handle<GameObject> EnemyTransFormPosition;
  Handle<GameObject> LevelCompleteMagicEuraParticle;

  void Awake() override { registerInstance(); }
  void Start() override;
  void CutScene2On();

 private:
  Sequence Cutscene1Off();
  Sequence Cutscene2Off();
};

}  // namespace hc
