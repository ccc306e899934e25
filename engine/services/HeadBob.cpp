/*
 * Derives a walking bob from the distance its object covers between frames. That distance drives a
 * phase for the shape of the step and a weight for its strength, and their product goes to the
 * camera as a view shift.
 */
#include "engine/services/HeadBob.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"

namespace hc {

void HeadBob::Start() {
  // Keeps the first update from measuring a step from the world's origin.
  lastPosition_ = transform().position();
}

// The ground speed is read from how far the object moved since the last
// frame, so the bob follows whatever carries the camera.
void HeadBob::Update() {
  const float dt = world().time().deltaTime();
  const glm::vec3 position = transform().position();
  const glm::vec3 moved = position - lastPosition_;
  lastPosition_ = position;
  // The position is already stored by now, so movement made while time stands still is not counted
  // as one burst afterwards.
  if (dt <= 0.0f) return;
  const bool on = wanted();
  const float ground = glm::length(glm::vec2(moved.x, moved.z));
  const bool walking = on && ground / dt >= minSpeed;
  const float ease = easeTime > 0.0f ? dt / easeTime : 1.0f;
  // Moves towards 0 or 1 by at most `ease`: with dt 0.03 and easeTime 0.15 that is 0.2 a frame.
  weight_ = on ? weight_ + std::clamp((walking ? 1.0f : 0.0f) - weight_, -ease, ease) : 0.0f;
  // One stepLength adds half a turn, which is one full dip but a sway to one side only; two steps
  // complete the sway.
  if (walking)
    phase_ = std::fmod(phase_ + ground / stepLength * glm::pi<float>(), glm::two_pi<float>());
  const float stride = std::sin(phase_);
  offset_ = weight_ * glm::vec3(swayWidth * stride, -bobHeight * std::abs(stride), 0.0f);
  applyToCamera();
}

void HeadBob::OnDisable() {
  weight_ = 0.0f;
  offset_ = glm::vec3(0.0f);
  applyToCamera();
}

// Without a settings service the bob stays on.
bool HeadBob::wanted() const {
  const Settings* settings = world().service<Settings>();
  return !settings || PlayerSettings::read(*settings).headBob;
}

void HeadBob::applyToCamera() const {
  if (Camera* camera = GetComponent<Camera>()) camera->setBobShift(offset_);
}

void HeadBob::registerType(TypeRegistry& r) {
  r.add<HeadBob>("HeadBob")
      .property("enabled", &HeadBob::enabled, &HeadBob::setEnabled)
      .field("bobHeight", &HeadBob::bobHeight)
      .field("swayWidth", &HeadBob::swayWidth)
      .field("stepLength", &HeadBob::stepLength)
      .field("minSpeed", &HeadBob::minSpeed)
      .field("easeTime", &HeadBob::easeTime)
      .readOnly("weight", &HeadBob::weight)
      .readOnly("offset", &HeadBob::offset);
}

}  // namespace hc
