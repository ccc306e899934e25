/*
 * Raises the bound field by one per matching contact; registration exposes the tag and the binding
 * to scene data.
 */
#include "engine/reflect/ContactCounter.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void ContactCounter::OnCollisionEnter(GameObject& other) {
  if (tag.empty() || other.compareTag(tag)) counter.add(1);
}

void ContactCounter::registerType(TypeRegistry& r) {
  r.add<ContactCounter>("ContactCounter")
      .field("tag", &ContactCounter::tag)
      .field("counter", &ContactCounter::counter);
}

}  // namespace hc
