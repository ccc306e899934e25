/*
 * Registers the marker by name and exposes its one flag.
 */
#include "game/frontend/Ponit.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Ponit::registerType(TypeRegistry& r) {
  r.add<Ponit>("Ponit").field("Assigned", &Ponit::Assigned);
}

}  // namespace hc
