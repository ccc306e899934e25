#pragma once

#include "game/levels/MainDoorOpening.h"

namespace hc {

class TypeRegistry;

// Level 15's staging script: the main door's opening, which also opens the
// stairs door when it ends. The neighbour walking into the level's trap
// opens the main door and shows the fear point it then runs for.
class Level15_CutScene1 : public LevelScriptOf<Level15_CutScene1, MainDoorOpening> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> GotoFealFearPointEnemy;
  Handle<GameObject> OpenDoorWithStairs;
  Handle<GameObject> ClosedDoorWithStairs;

  // Called by the trap.
  void OpenDoorsMain();

 private:
  void afterOpening() override;
};

}  // namespace hc
