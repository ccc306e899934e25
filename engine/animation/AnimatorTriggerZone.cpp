/*
 * Sets a trigger on the nearest Animator at or above an object that enters; that animator's own
 * Update decides whether a transition uses it.
 */
#include "engine/animation/AnimatorTriggerZone.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeRegistry.h"

namespace hc {

void AnimatorTriggerZone::OnTriggerEnter(GameObject& other) {
  if (!tag.empty() && !other.compareTag(tag)) return;
  if (Animator* animator = AnimatorAbove(other)) animator->SetTrigger(trigger);
}

void AnimatorTriggerZone::registerType(TypeRegistry& r) {
  r.add<AnimatorTriggerZone>("AnimatorTriggerZone")
      .field("tag", &AnimatorTriggerZone::tag)
      .field("trigger", &AnimatorTriggerZone::trigger);
}

}  // namespace hc
