#pragma once

#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 4's briefing script; the level's trap and its completion trigger
// do the rest.
class Level4_CutScene1 : public BriefingScriptOf<Level4_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
