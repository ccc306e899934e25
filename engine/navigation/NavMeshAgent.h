#pragma once

#include <limits>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"

namespace hc {

class NavigationSystem;
class TypeRegistry;

// Walks its object over the navigation mesh towards a destination, turning
// it to face where it goes. The NavigationSystem steps all agents together
// after the components' Update, in scaled time.
//
// The agent joins the crowd once a mesh exists and its object stands on it,
// so it may be created before the mesh is built. Switched off, it leaves the
// crowd: it neither moves nor is pushed by others, and when switched on again
// it carries on from wherever its object is then. Moving the object from
// outside (a teleport) likewise restarts the agent at the new place. A
// destination it cannot reach (behind a closed door) takes it to the nearest
// point it can; when the mesh changes (the door opens) it plans again.
class NavMeshAgent : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  float speed = 3.5f;           // top speed, m/s
  float acceleration = 8.0f;    // m/s²; also how fast it slows down when stopped
  float angularSpeed = 120.0f;  // turn rate towards the motion, degrees/s
  float radius = 0.3f;          // for avoiding other agents
  float height = 1.8f;
  float stoppingDistance = 0.0f;  // counts as arrived this far from the destination
  bool isStopped = false;  // holds still (slowing at `acceleration`) but keeps the destination
  // A new destination within this of the one the path was planned to keeps
  // the path (its end slides along); farther, the way is planned again. A
  // chaser handed its quarry's position every frame so keeps its route.
  float replanDistance = 0.5f;
  int areaMask = -1;  // bit i: may use off-mesh links of area i (ground is area 0); all by default

  // Heads for the point on the mesh nearest to `target`. A target with no
  // mesh near it is ignored and the previous destination stays.
  void SetDestination(glm::vec3 target) { requestedDestination_ = target; }
  // The pending request, else the accepted destination (snapped to the mesh).
  glm::vec3 destination() const {
    return requestedDestination_.value_or(destination_.value_or(glm::vec3(0.0f)));
  }

  glm::vec3 velocity() const { return velocity_; }
  // Replaces the current velocity at once; zero halts the agent this frame
  // (with isStopped it stays put, else it speeds up again towards its target).
  void setVelocity(glm::vec3 velocity);
  // Along the path once its end is in sight; infinity before.
  float remainingDistance() const { return remainingDistance_; }

  // Bindable shorthands for scenes.
  void Stop() { isStopped = true; }
  void Resume() { isStopped = false; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;

  // Called by the system after each crowd step.
  void followCrowd(const glm::vec3& position, const glm::vec3& velocity, float remaining, float dt);
  void turnTowards(const glm::vec3& motion, float dt);
  // A fresh crowd member asks for the accepted destination again.
  void renewDestination() {
    if (!requestedDestination_) requestedDestination_ = destination_;
  }

  NavigationSystem* system_ = nullptr;
  std::optional<glm::vec3> requestedDestination_;  // taken by the system's next step
  std::optional<glm::vec3> destination_;           // accepted, on the mesh
  glm::vec3 velocity_{0.0f};
  std::optional<glm::vec3> forcedVelocity_;  // taken by the system's next step
  float remainingDistance_ = std::numeric_limits<float>::infinity();
};

}  // namespace hc
