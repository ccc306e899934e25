#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"

namespace hc {

void registerAnimationTypes(TypeRegistry& r) {
  Animator::registerType(r);
}

}  // namespace hc
