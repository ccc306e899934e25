/*
 * Hands one registry to the `registerType` of each animation component in turn; a component added
 * to this layer needs its own call here.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSwitch.h"
#include "engine/animation/AnimatorTriggerZone.h"
#include "engine/animation/PoseRig.h"

namespace hc {

void registerAnimationTypes(TypeRegistry& r) {
  Animator::registerType(r);
  AnimatorSwitch::registerType(r);
  AnimatorTriggerZone::registerType(r);
  AnimationEvent::registerType(r);
  PoseRig::registerType(r);
}

}  // namespace hc
