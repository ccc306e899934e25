#pragma once

#include "game/levels/CheckpointBriefing.h"

namespace hc {

class TypeRegistry;

// Level 10's staging script. The opening camera scene leaves the neighbour
// in play; the goal volume does not end the level at once but, 2.5 seconds
// after the player walks in, opens the main door and plays two closing
// scenes, after which the level is complete. The store-room door brings out
// the `Kids`.
class Level10 : public LevelScriptOf<Level10> {
 public:
  static void registerType(TypeRegistry& r);

  // From the goal to the first closing scene; the player can still be caught.
  static constexpr double kClosingDelay = 2.5;

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> Cutscene2;
  float Cutscene2Offtime = 0.0f;
  Handle<GameObject> Cutscene3;
  float Cutscene3Offtime = 0.0f;
  Handle<GameObject> ClosedMainDoor;
  Handle<GameObject> OpenMainDoor;
  Handle<GameObject> Kids;

  void Start() override;
  // Called by the goal volume on every entry; each starts its own closing
  // run, and the level is completed by the first.
  void CutScene2();
  void OpenDoorsMain();

 private:
  Sequence Cutscene1Off();
  Sequence CutScene2On();
  Sequence CutScene2off();
  Sequence CutScene3off();
};

// Level 10's briefing script: the checkpoint chain counts into `num`, and
// the fifth checkpoint opens dialogue 2 once and narrows the neighbour's
// reach for the rest of the level.
class Level10_CutScene1 : public CheckpointBriefingOf<Level10_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
