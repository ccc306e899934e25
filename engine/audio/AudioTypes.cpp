#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"

namespace hc {

void registerAudioTypes(TypeRegistry& r) {
  AudioSource::registerType(r);
}

}  // namespace hc
