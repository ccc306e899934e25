/*
 * Passes one registry to both navigation components, each of which adds its own type.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"

namespace hc {

void registerNavigationTypes(TypeRegistry& r) {
  NavMeshAgent::registerType(r);
  OffMeshLink::registerType(r);
}

}  // namespace hc
