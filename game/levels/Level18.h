#pragma once

#include <cstdint>

#include "game/levels/LevelScript.h"

namespace hc {

class TypeRegistry;

// Level 18's staging script. After the opening the neighbour stays away: the
// oil can shows the oil marker, oil on the floor swaps it for the hiding
// place (both reach this script's markers), and hiding there plays the second
// scene, after which the player comes back with empty hands, the neighbour
// comes into play and the checkpoint chain shows.
class Level18_CutScene1 : public LevelScriptOf<Level18_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> Cutscene2;
  float Cutscene2Offtime = 0.0f;
  Handle<GameObject> MagicEuraForOil;
  Handle<GameObject> PlayerHideMagicEura;
  Handle<GameObject> CheckPoints;
  Handle<GameObject> ClosedUpperRoomRightDoor;
  Handle<GameObject> ClosedUpperLeftRoom;
  std::int32_t num = 0;  // counted, never acted on

  void Start() override;
  void Update() override;
  // Called by the hiding place on every entry of the player.
  void CutScene2();
  std::int32_t onceFlag() const { return num1; }

 private:
  Sequence Cutscene1Off();
  Sequence CutScene2off();

  std::int32_t num1 = 1;
};

// The hiding place's trigger volume: the player entering it plays level
// 18's second scene.
class Level18_Cutscene2On : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  void OnTriggerEnter(GameObject& other) override;
};

}  // namespace hc
