/*
 * Turns two scene objects into an off-mesh connection and tells the navigation system when the
 * link is switched on or off.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {

std::optional<OffMeshConnection> OffMeshLink::connection() const {
  const GameObject* from = start.get();
  const GameObject* to = end.get();
  if (!from || !to) return std::nullopt;
  // The positions are copied, so an end moved later counts only once this is called again.
  return OffMeshConnection{from->transform().position(), to->transform().position(), bidirectional,
                           area};
}

void OffMeshLink::OnEnable() {
  announce(true);
}
void OffMeshLink::OnDisable() {
  announce(false);
}

void OffMeshLink::announce(bool usable) {
  // In a world without a NavigationSystem, switching the link does nothing.
  if (auto* navigation = world().service<NavigationSystem>())
    navigation->setLinkUsable(*this, usable);
}

void OffMeshLink::registerType(TypeRegistry& r) {
  r.add<OffMeshLink>("OffMeshLink")
      .field("start", &OffMeshLink::start)
      .field("end", &OffMeshLink::end)
      .field("bidirectional", &OffMeshLink::bidirectional)
      .field("area", &OffMeshLink::area);
}

}  // namespace hc
