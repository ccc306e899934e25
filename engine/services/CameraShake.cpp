/*
 * Shakes a camera's view with smooth noise. Starting a shake only sets its state; each update then
 * advances the fade and the noise time, computes both offsets and passes them to the camera on the
 * same object. Disabling is what ends a shake, and it clears the offsets on the camera too.
 */
#include "engine/services/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

// A steady value in [-1, 1] for each whole number.
float latticeValue(std::int64_t n) {
  auto h = static_cast<std::uint64_t>(n) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  // The shift leaves 24 bits, 0 to 2^24 - 1; dividing by 2^23 gives 0 to 2, and subtracting 1
  // centres the range on zero.
  return static_cast<float>(h >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

// Smooth one-dimensional noise in [-1, 1]: lattice values eased into one
// another, so the camera drifts rather than jumps between frames.
float smoothNoise(float x) {
  const float cell = std::floor(x);
  const float f = x - cell;
  // The curve is flat at both ends, so neighbouring cells join without a kink: 0.25 eases to about
  // 0.16, and 0.5 stays 0.5.
  const float ease = f * f * (3.0f - 2.0f * f);
  const auto i = static_cast<std::int64_t>(cell);
  return latticeValue(i) + (latticeValue(i + 1) - latticeValue(i)) * ease;
}

// Each axis reads the noise far from the others, so they move independently.
glm::vec3 noiseAt(float t, float lane) {
  constexpr float kLane = 1000.0f;
  return {smoothNoise(t + lane), smoothNoise(t + lane + kLane), smoothNoise(t + lane + 2 * kLane)};
}

// Position reads start at 0, 1000 and 2000 past the seed, rotation reads at 5000, 6000 and 7000,
// so no two axes start at the same place.
constexpr float kRotationLane = 5000.0f;

}  // namespace

void CameraShake::StartShake(float magnitude, float roughness, float fadeInTime) {
  if (!isActiveAndEnabled()) {
    world().log().warning(gameObject().path() + ": the camera shake is off, so no shake starts");
    return;
  }
  shaking_ = true;
  magnitude_ = magnitude;
  roughness_ = roughness;
  fadeInTime_ = fadeInTime;
  // Without a fade the strength starts at 1, which also keeps Update from dividing by a zero fade
  // time.
  strength_ = fadeInTime > 0.0f ? 0.0f : 1.0f;
  tick_ = 0.0f;
  seed_ = world().random().range(0.0f, 100000.0f);
}

void CameraShake::Update() {
  if (!shaking_) return;
  const float dt = world().time().deltaTime();
  if (strength_ < 1.0f) strength_ = std::min(1.0f, strength_ + dt / fadeInTime_);
  tick_ += dt * roughness_;
  const float amplitude = magnitude_ * strength_;
  positionOffset_ = noiseAt(tick_, seed_) * amplitude * positionInfluence;
  rotationOffset_ = noiseAt(tick_, seed_ + kRotationLane) * amplitude * rotationInfluence;
  applyToCamera();
}

// The zero offsets must be pushed here, since Update no longer does it once `shaking_` is false.
// Enabling the component again does not resume the shake.
void CameraShake::OnDisable() {
  shaking_ = false;
  strength_ = 0.0f;
  positionOffset_ = glm::vec3(0.0f);
  rotationOffset_ = glm::vec3(0.0f);
  applyToCamera();
}

void CameraShake::applyToCamera() const {
  if (Camera* camera = GetComponent<Camera>())
    camera->setViewOffset(positionOffset_, rotationOffset_);
}

void CameraShake::registerType(TypeRegistry& r) {
  r.add<CameraShake>("CameraShake")
      .property("enabled", &CameraShake::enabled, &CameraShake::setEnabled)
      .field("positionInfluence", &CameraShake::positionInfluence)
      .field("rotationInfluence", &CameraShake::rotationInfluence)
      .readOnly("shaking", &CameraShake::shaking)
      .readOnly("magnitude", &CameraShake::magnitude)
      .readOnly("roughness", &CameraShake::roughness)
      .readOnly("fadeInTime", &CameraShake::fadeInTime)
      .readOnly("strength", &CameraShake::strength)
      .readOnly("positionOffset", &CameraShake::positionOffset)
      .readOnly("rotationOffset", &CameraShake::rotationOffset);
}

}  // namespace hc
