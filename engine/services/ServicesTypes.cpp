/*
 * Hands one registry to each service component in turn, so a caller needs a single call and a
 * further component needs only its own line here.
 */
#include "engine/services/ServicesTypes.h"

#include "engine/services/CameraShake.h"
#include "engine/services/HeadBob.h"
#include "engine/services/MinimapIcon.h"
#include "engine/services/ParticleBurstOnBool.h"
#include "engine/services/ParticleDecals.h"

namespace hc {

void registerServicesTypes(TypeRegistry& r) {
  CameraShake::registerType(r);
  HeadBob::registerType(r);
  MinimapIcon::registerType(r);
  ParticleBurstOnBool::registerType(r);
  ParticleDecals::registerType(r);
}

}  // namespace hc
