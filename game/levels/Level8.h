#pragma once

#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 8's briefing script; the trap frightens the neighbour and taking
// the apple completes the level.
class Level8 : public BriefingScriptOf<Level8> {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
