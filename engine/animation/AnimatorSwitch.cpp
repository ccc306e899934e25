/*
 * Watches a bool parameter and answers it with a sequence that waits, activates one list of
 * objects and then deactivates another.
 */
#include "engine/animation/AnimatorSwitch.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void AnimatorSwitch::Awake() {
  if (!animator) animator = gameObject().GetComponent<Animator>();
}

void AnimatorSwitch::Update() {
  if (!GetBool(animator, parameter)) return;
  // Cleared before the delay, so one setting starts one sequence; setting it again during the wait
  // starts a second.
  SetBool(animator, parameter, false);
  StartSequence(swapLater());
}

Sequence AnimatorSwitch::swapLater() {
  if (delay > 0.0f) co_await Wait(delay);
  for (const auto& o : show) Activate(o);
  for (const auto& o : hide) Deactivate(o);
}

void AnimatorSwitch::registerType(TypeRegistry& r) {
  r.add<AnimatorSwitch>("AnimatorSwitch")
      .field("animator", &AnimatorSwitch::animator)
      .field("parameter", &AnimatorSwitch::parameter)
      .field("show", &AnimatorSwitch::show)
      .field("hide", &AnimatorSwitch::hide)
      .field("delay", &AnimatorSwitch::delay);
}

}  // namespace hc
