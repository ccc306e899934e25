#pragma once

#include <cstdint>

#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 2's briefing script. Its checkpoint chain counts into `num`; at the
// fifth checkpoint dialogue 2 opens, once, and from then on the neighbour
// notices the player only close by.
class Level2_CutScene1 : public BriefingScriptOf<Level2_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  std::int32_t num = 0;

  void Update() override;
  std::int32_t onceFlag() const { return num1; }

 private:
  std::int32_t num1 = 1;
};

}  // namespace hc
