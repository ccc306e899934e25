#pragma once

#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 3's briefing script. Taking the napkin shows its goal object
// `levelcomplete`, which carries the level's completion trigger.
class Level3_CutScene1 : public BriefingScriptOf<Level3_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> levelcomplete;
};

}  // namespace hc
