#include "engine/audio/SoundPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace hc {
namespace {
constexpr float kNearEars = 1e-3f;  // metres: a source this close is in the middle of the head
constexpr float kWidestPan = 0.8f;  // a source at the side is still faintly heard by the far ear
}  // namespace

float distanceGain(float distance, const SoundPlacement& placement) {
  const float nearest = std::max(placement.minDistance, kNearEars);
  const float farthest = std::max(placement.maxDistance, nearest + kNearEars);
  if (distance <= nearest) return 1.0f;
  if (distance >= farthest) return 0.0f;
  // The inverse-distance fall of a real room, eased to zero at the far end
  // so a source does not cut out when the player walks past maxDistance.
  const float rolloff = nearest / distance;
  const float toEdge = (farthest - distance) / (farthest - nearest);
  return rolloff * std::min(1.0f, 4.0f * toEdge);
}

float panOf(const Listener& listener, const glm::vec3& source) {
  const glm::vec3 local = glm::inverse(listener.rotation) * (source - listener.position);
  const float length = glm::length(local);
  if (length < kNearEars) return 0.0f;
  return kWidestPan * std::clamp(local.x / length, -1.0f, 1.0f);
}

VoiceGains spatialGains(const Listener& listener, const glm::vec3& source,
                        const SoundPlacement& placement) {
  const float gain = distanceGain(glm::length(source - listener.position), placement);
  // Equal power across the ears, raised so a source straight ahead keeps
  // full volume in both.
  const float angle = (panOf(listener, source) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  const float lift = std::numbers::sqrt2_v<float>;
  return {gain * std::min(1.0f, lift * std::cos(angle)),
          gain * std::min(1.0f, lift * std::sin(angle))};
}

}  // namespace hc
