/*
 * Adds the audio components to the type registry, each through its own registerType.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ContactSound.h"

namespace hc {

void registerAudioTypes(TypeRegistry& r) {
  AudioSource::registerType(r);
  ContactSound::registerType(r);
}

}  // namespace hc
