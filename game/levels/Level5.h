#pragma once

#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 5's briefing script. The neighbour walking into the trap shows
// its goal object `Levelcomplete`.
class Level5_CutScene1 : public BriefingScriptOf<Level5_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> Levelcomplete;
};

}  // namespace hc
