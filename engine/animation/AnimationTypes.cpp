#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSwitch.h"

namespace hc {

void registerAnimationTypes(TypeRegistry& r) {
  Animator::registerType(r);
  AnimatorSwitch::registerType(r);
  AnimationEvent::registerType(r);
}

}  // namespace hc
