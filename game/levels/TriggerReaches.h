#pragma once

namespace hc {

// Wires the shared triggers' reaches (game/core/TriggerReach.h) to the
// level scripts' `instance` slots.
void wireTriggerReaches();
// Wires the player's interaction reaches (game/player/InteractionReach.h).
void wireInteractionReaches();

}  // namespace hc
