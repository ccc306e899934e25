#pragma once

#include <DetourCrowd.h>
#include <glm/vec3.hpp>

#include "engine/navigation/NavMesh.h"

namespace hc {

// What the crowd needs to know of one agent.
struct CrowdAgentShape {
  float radius = 0.3f;
  float height = 1.8f;
  float speed = 3.5f;
  float acceleration = 8.0f;
};

// Detour's crowd over one mesh: steering, avoidance and link crossing for all
// agents. Agents are addressed by the index the crowd gave them.
class NavCrowd {
 public:
  NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  // The box around a position in which the crowd looks for the mesh.
  glm::vec3 placementExtents() const;

  int add(const glm::vec3& position, const CrowdAgentShape& shape);  // -1 when full
  void remove(int agent);
  void setShape(int agent, const CrowdAgentShape& shape);

  void requestTarget(int agent, const NavPoint& target);
  // Steers towards this velocity, changing speed at the agent's acceleration.
  void requestVelocity(int agent, const glm::vec3& velocity);
  // Sets the current velocity at once, without the acceleration limit.
  void forceVelocity(int agent, const glm::vec3& velocity);

  void update(float dt);

  glm::vec3 position(int agent) const;
  glm::vec3 velocity(int agent) const;
  // Along the path to the target once its end is in sight; else infinity.
  float remainingDistance(int agent) const;

 private:
  const dtCrowdAgent& agent(int index) const;

  dtCrowd* crowd_;
};

}  // namespace hc
