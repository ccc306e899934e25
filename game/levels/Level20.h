#pragma once

#include "game/levels/MainDoorOpening.h"

namespace hc {

class TypeRegistry;

// Level 20's staging script, as level 13's: the main door's opening and
// nothing else. The level's prank, the bubble that catches the neighbour,
// and its completion live in other components.
class Level20_CutScene1 : public MainDoorOnlyOf<Level20_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
