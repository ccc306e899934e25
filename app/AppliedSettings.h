#pragma once

#include "engine/runtime/System.h"

namespace hc {

// Puts the player's settings into the game every frame, so a change in the
// settings panel is heard and seen at once: the three volumes on the sound,
// the field of view on the player's camera. (The look settings are read by
// the first-person controller, the text size by the UI drawing, the window
// mode by the window.)
class AppliedSettings final : public System {
 public:
  void earlyUpdate(World& world) override;
};

}  // namespace hc
