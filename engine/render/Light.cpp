/*
 * Describes the light component to the type registry, pairing each field's registered name with
 * the member that holds its value.
 */
#include "engine/render/Light.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Light::registerType(TypeRegistry& r) {
  r.add<Light>("Light")
      .field("lightType", &Light::type)  // "type" names the component itself
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spotAngle)
      .field("shadows", &Light::shadows);
}

}  // namespace hc
