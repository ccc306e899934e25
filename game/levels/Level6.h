#pragma once

#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 6's briefing script. The bubble trap's release shows its goal marker
// `LevelCompleteMagicEura`.
class Level6_CutScene1 : public BriefingScriptOf<Level6_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> LevelCompleteMagicEura;
};

// A trigger volume of level 6 that reacts to nothing; the scene keeps it as
// a place for a second scene the level does without.
class Level6_Cutscene2On : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
