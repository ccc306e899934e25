#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioBackend.h"

namespace hc {

// How a source is heard in the room. A flat source (menu clicks, music) is
// the same in both ears wherever it is; a spatial one is full volume up to
// `minDistance` from the listener, fades to silence at `maxDistance`, and
// leans to the ear on its side.
struct SoundPlacement {
  bool spatial = false;
  float minDistance = 1.0f;
  float maxDistance = 30.0f;
};

// The ears of the game: the active camera's placement.
struct Listener {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// 1 within minDistance, falling as minDistance / d, and 0 from maxDistance.
float distanceGain(float distance, const SoundPlacement& placement);
// -1 is fully left, 1 fully right, 0 straight ahead, behind, above or at the ears.
float panOf(const Listener& listener, const glm::vec3& source);
// Both together, the centre at full volume in both ears.
VoiceGains spatialGains(const Listener& listener, const glm::vec3& source,
                        const SoundPlacement& placement);

}  // namespace hc
