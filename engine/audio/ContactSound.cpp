/*
 * Turns collision and particle callbacks into one-shot sounds. Both share one timer, so a
 * collision can also silence a particle landing just after it.
 */
#include "engine/audio/ContactSound.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {

void ContactSound::OnCollisionEnter(GameObject&) {
  sound();
}

void ContactSound::OnParticleCollision(GameObject&) {
  if (particles) sound();
}

void ContactSound::sound() {
  AudioSystem* audio = world().service<AudioSystem>();
  const double now = world().time().unscaledTime();
  // A refused contact does not restart the wait: with an interval of 0.25, contacts at 1.0, 1.1
  // and 1.3 sound the first and third.
  if (!audio || clip.empty() || now - lastAt_ < interval) return;
  lastAt_ = now;
  SoundPlacement placement;
  placement.spatial = spatial;
  audio->play(clip, gameObject(), false, volume, placement);
}

void ContactSound::registerType(TypeRegistry& r) {
  r.add<ContactSound>("ContactSound")
      .field("clip", &ContactSound::clip)
      .field("volume", &ContactSound::volume)
      .field("interval", &ContactSound::interval)
      .field("particles", &ContactSound::particles)
      .field("spatial", &ContactSound::spatial);
}

}  // namespace hc
