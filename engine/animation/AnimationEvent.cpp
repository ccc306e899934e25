/*
 * Polls an Animator every Update and runs the bindings once the watched state has lasted `time`
 * seconds, then stays quiet until an Update finds another state.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace hc {

void AnimationEvent::Update() {
  const Animator* anim = animator.get();
  if (!anim || anim->currentState() != state) {
    // A missing animator counts as being out of the state, so this rearms too.
    firedThisVisit_ = false;
    return;
  }
  if (firedThisVisit_ || !Time::reached(anim->timeInState(), time)) return;
  firedThisVisit_ = true;
  Invoke(onEvent);
}

void AnimationEvent::registerType(TypeRegistry& r) {
  r.add<AnimationEvent>("AnimationEvent")
      .field("animator", &AnimationEvent::animator)
      .field("state", &AnimationEvent::state)
      .field("time", &AnimationEvent::time)
      .field("onEvent", &AnimationEvent::onEvent);
}

}  // namespace hc
