/*
 * Exposes a Transform's placement to scene data through its getters and setters.
 */
#include "engine/reflect/RuntimeTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Transform.h"

namespace hc {

void registerRuntimeTypes(TypeRegistry& registry) {
  // Each value is decoded into a temporary and then given to the setter, so a decoding error
  // leaves the Transform unchanged. Rotations pass through the quaternion codec.
  registry.add<Transform>("Transform")
      .property("position", &Transform::position, &Transform::setPosition)
      .property("rotation", &Transform::rotation, &Transform::setRotation)
      .property("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
      .property("localRotation", &Transform::localRotation, &Transform::setLocalRotation)
      .property("localScale", &Transform::localScale, &Transform::setLocalScale);
}

}  // namespace hc
