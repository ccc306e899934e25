#pragma once

#include "game/levels/UpperRoomsLevel.h"

namespace hc {

// Level 22's staging script: level 21's without the main door.
class Level22 : public UpperRoomsLevel<Level22> {
 public:
  static void registerType(TypeRegistry& r) { registerAs(r, "Level22"); }
};

}  // namespace hc
