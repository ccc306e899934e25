/*
 * Lists the two ambient colours, the fog colour and the fog density with the type registry, each
 * under its member's own name.
 */
#include "engine/render/Environment.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Environment::registerType(TypeRegistry& r) {
  r.add<Environment>("Environment")
      .field("skyAmbient", &Environment::skyAmbient)
      .field("groundAmbient", &Environment::groundAmbient)
      .field("fogColor", &Environment::fogColor)
      .field("fogDensity", &Environment::fogDensity);
}

}  // namespace hc
