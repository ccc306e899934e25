/*
 * Compares the animator's bool with the value kept from the previous Update and emits `count`
 * particles on the change from false to true; a bool that stays true emits nothing more.
 */
#include "engine/services/ParticleBurstOnBool.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void ParticleBurstOnBool::Update() {
  const bool now = GetBool(animator, parameter);
  if (now && !was_)
    if (ParticleSystem* system = particles.get()) system->Emit(count);
  // Stored even when the particle handle is empty, so that change is used up and not held for
  // later.
  was_ = now;
}

void ParticleBurstOnBool::registerType(TypeRegistry& r) {
  r.add<ParticleBurstOnBool>("ParticleBurstOnBool")
      .field("animator", &ParticleBurstOnBool::animator)
      .field("parameter", &ParticleBurstOnBool::parameter)
      .field("particles", &ParticleBurstOnBool::particles)
      .field("count", &ParticleBurstOnBool::count);
}

}  // namespace hc
