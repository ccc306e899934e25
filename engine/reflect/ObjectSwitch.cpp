/*
 * Makes the target settable from scenes and SetActive callable by bindings, where a nonzero
 * argument means on.
 */
#include "engine/reflect/ObjectSwitch.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void ObjectSwitch::registerType(TypeRegistry& r) {
  r.add<ObjectSwitch>("ObjectSwitch")
      .field("target", &ObjectSwitch::target)
      .method("SetActive", &ObjectSwitch::SetActive);
}

}  // namespace hc
