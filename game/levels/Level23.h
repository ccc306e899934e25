#pragma once

#include "game/levels/LevelScript.h"

namespace hc {

class TypeRegistry;

// Level 23's staging script. The kids are shown during the opening scene
// only; opening the lower door (the player's interactions reach OffMeshLink
// and MagicEura) frees the neighbour's way and shows the goal; the goal hands
// over to CutScene3, which opens the main door and plays the two closing
// scenes before the level completes. The player stays hidden from the goal
// to the result.
class Level23 : public LevelScriptOf<Level23> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<GameObject> EnemyTransFormPosition;
  Handle<GameObject> ClosedUpperMostRightRoomDoor;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> Cutscene2;
  float Cutscene2Offtime = 0.0f;
  Handle<GameObject> Cutscene3;
  float Cutscene3Offtime = 0.0f;
  Handle<GameObject> Cutscene4;
  float Cutscene4Offtime = 0.0f;
  Handle<GameObject> ClosedMainDoor;
  Handle<GameObject> OpenMainDoor;
  Handle<GameObject> Kids;
  Handle<GameObject> MagicEura;
  Handle<GameObject> OffMeshLink;

  // The opening never hides the neighbour.
  void Start() override;
  // A scene with the neighbour out of play at its marker and the kids back
  // at its end; only a scene binding starts it.
  void CutScene2();
  // Called by the goal on every entry; the first completion wins.
  void CutScene3();
  void OpenDoorsMain();

 private:
  Sequence Cutscene1Off();
  Sequence CutScene2off();
  Sequence CutScene3On();
  Sequence LevelComp();
};

}  // namespace hc
