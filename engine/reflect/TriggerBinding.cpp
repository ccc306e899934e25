/*
 * Filters trigger entries by tag and by earlier firing, then invokes the bindings.
 */
#include "engine/reflect/TriggerBinding.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void TriggerBinding::OnTriggerEnter(GameObject& other) {
  if (!tag.empty() && !other.compareTag(tag)) return;
  if (once && fired_) return;
  // Set before the bindings run, so one that leads back here already finds the trigger fired.
  fired_ = true;
  Invoke(onTriggerEnter);
}

void TriggerBinding::registerType(TypeRegistry& r) {
  r.add<TriggerBinding>("TriggerBinding")
      .field("tag", &TriggerBinding::tag)
      .field("once", &TriggerBinding::once)
      .field("onTriggerEnter", &TriggerBinding::onTriggerEnter)
      .readOnly("fired", &TriggerBinding::fired);
}

}  // namespace hc
