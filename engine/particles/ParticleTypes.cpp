/*
 * Passes the registry on to the particle system's own registration.
 */
#include "engine/particles/ParticleTypes.h"

#include "engine/particles/ParticleSystem.h"

namespace hc {

void registerParticleTypes(TypeRegistry& r) {
  ParticleSystem::registerType(r);
}

}  // namespace hc
