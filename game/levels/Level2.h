#pragma once

#include "game/levels/CheckpointBriefing.h"

namespace hc {

class TypeRegistry;

// Level 2's briefing script. Its checkpoint chain counts into `num`; at the
// fifth checkpoint dialogue 2 opens, once, and from then on the neighbour
// notices the player only close by.
class Level2_CutScene1 : public CheckpointBriefingOf<Level2_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);
};

}  // namespace hc
