#include "engine/animation/AnimatorSwitch.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void AnimatorSwitch::Awake() {
  if (!animator) animator = gameObject().GetComponent<Animator>();
}

void AnimatorSwitch::Update() {
  if (!GetBool(animator, parameter)) return;
  SetBool(animator, parameter, false);
  for (const auto& o : show) Activate(o);
  for (const auto& o : hide) Deactivate(o);
}

void AnimatorSwitch::registerType(TypeRegistry& r) {
  r.add<AnimatorSwitch>("AnimatorSwitch")
      .field("animator", &AnimatorSwitch::animator)
      .field("parameter", &AnimatorSwitch::parameter)
      .field("show", &AnimatorSwitch::show)
      .field("hide", &AnimatorSwitch::hide);
}

}  // namespace hc
