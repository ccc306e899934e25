/*
 * Joins a scene object to the navigation system while enabled and turns each crowd step into
 * position, facing and reported velocity. Destinations and forced velocities are only stored on
 * the agent, for the system to take at its next step.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/navigation/NavigationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/MathUtil.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {
constexpr float kMinHeading = 1e-4f;  // m/s or m: below this the object keeps its facing

glm::vec3 flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}
}  // namespace

void NavMeshAgent::setVelocity(glm::vec3 velocity) {
  // Set here as well so that velocity() reports the new value before the system has taken the
  // forced one.
  velocity_ = velocity;
  forcedVelocity_ = velocity;
}

void NavMeshAgent::OnEnable() {
  system_ = world().service<NavigationSystem>();
  if (system_)
    system_->addAgent(*this);
  else
    world().log().warning("NavMeshAgent on " + gameObject().path() + ": no navigation system");
}

void NavMeshAgent::OnDisable() {
  if (system_) system_->removeAgent(*this);
  system_ = nullptr;
  // The accepted destination is kept, so the agent can resume towards it when enabled again.
  velocity_ = glm::vec3(0.0f);
  forcedVelocity_.reset();
}

void NavMeshAgent::followCrowd(const glm::vec3& position, const glm::vec3& velocity,
                               float remaining, float dt) {
  // Crossing a link the crowd reports no velocity; the step itself shows the way.
  glm::vec3 heading = flat(velocity);
  // Must be read before setPosition below, or the step would measure zero.
  if (glm::length(heading) < kMinHeading) heading = flat(position - transform().position());
  transform().setPosition(position);
  velocity_ = velocity;
  remainingDistance_ = remaining;
  if (glm::length(heading) >= kMinHeading) turnTowards(heading, dt);
}

void NavMeshAgent::turnTowards(const glm::vec3& heading, float dt) {
  const glm::quat current = transform().rotation();
  const glm::quat wanted = lookRotation(heading);
  // A quaternion and its negative are the same rotation, so the sign is dropped. The cap keeps
  // rounding from pushing acos out of its range.
  const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, wanted)));
  const float angle = glm::degrees(2.0f * std::acos(cosHalf));
  const float maxTurn = angularSpeed * dt;
  // At 120 degrees/s and a step of 0.05 s the limit is 6 degrees, so a 90 degree turn advances by
  // 6/90 of the way. A zero angle takes the first branch, avoiding a division by zero.
  transform().setRotation(angle <= maxTurn ? wanted
                                           : slerpClamped(current, wanted, maxTurn / angle));
}

void NavMeshAgent::registerType(TypeRegistry& r) {
  r.add<NavMeshAgent>("NavMeshAgent")
      .field("speed", &NavMeshAgent::speed)
      .field("acceleration", &NavMeshAgent::acceleration)
      .field("angularSpeed", &NavMeshAgent::angularSpeed)
      .field("radius", &NavMeshAgent::radius)
      .field("height", &NavMeshAgent::height)
      .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .field("isStopped", &NavMeshAgent::isStopped)
      .field("replanDistance", &NavMeshAgent::replanDistance)
      .field("areaMask", &NavMeshAgent::areaMask)
      .method("Stop", &NavMeshAgent::Stop)
      .method("Resume", &NavMeshAgent::Resume)
      .method("setEnabled", &NavMeshAgent::setEnabled);
}

}  // namespace hc
