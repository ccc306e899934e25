#pragma once

#include "game/levels/MainDoorOpening.h"

namespace hc {

class TypeRegistry;

// Level 13's staging script: the main door's opening and nothing else; the
// level completes through the completion triggers of its group.
class Level13_CutScene1 : public MainDoorOnlyOf<Level13_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
