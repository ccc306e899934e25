#pragma once

#include "app/Game.h"

namespace hc {

// Recording platform, offline advertising and silent audio: a run without a
// window or sound card that still behaves like the game.
Backends headlessBackends(World& world);

}  // namespace hc
