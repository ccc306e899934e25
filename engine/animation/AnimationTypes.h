#pragma once

namespace hc {
class TypeRegistry;
// Registers the animation layer's component types (Animator).
void registerAnimationTypes(TypeRegistry& registry);
}  // namespace hc
