#pragma once

#include <vector>

#include <DetourCrowd.h>
#include <glm/vec3.hpp>

#include "engine/navigation/NavLinks.h"
#include "engine/navigation/NavMesh.h"

namespace hc {

// What the crowd needs to know of one agent.
struct CrowdAgentShape {
  float radius = 0.3f;
  float height = 1.8f;
  float speed = 3.5f;
  float acceleration = 8.0f;
  int areaMask = kNavAllAreas;
};

// Detour's crowd over one mesh: steering, avoidance and link crossing for all
// agents. Agents are addressed by the index the crowd gave them.
//
// Paths are planned here in one go rather than by the crowd's own queue,
// which starts every new target with a short greedy search: fine in the open,
// but in a maze it sends the agent down the wrong corridor until the full
// path arrives.
class NavCrowd {
 public:
  NavCrowd(NavMesh& mesh, int capacity, float maxAgentRadius);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  int capacity() const { return capacity_; }
  // The box around a position in which the crowd looks for the mesh.
  glm::vec3 placementExtents() const;

  int add(const glm::vec3& position, const CrowdAgentShape& shape);  // -1 when full
  void remove(int agent);
  void setShape(int agent, const CrowdAgentShape& shape);

  // Plans the whole way to `target` and hands it to the agent's corridor.
  // A target it cannot reach gets a path to the nearest point that it can.
  // False when no path at all was found.
  bool planPath(int agent, const NavPoint& target);
  // Moves the end of the agent's current path to `target` nearby, along the
  // mesh. False when the path then no longer ends there (a wall between).
  bool slideTarget(int agent, const NavPoint& target);
  // The agent follows a path (not a velocity) whose end is its target.
  bool pathReachesTarget(int agent) const;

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
  const dtQueryFilter& filterOf(const dtCrowdAgent& a) const;
  unsigned char filterSlot(int areaMask);
  dtCrowdAgentParams toParams(const CrowdAgentShape& shape);

  NavMesh& mesh_;
  dtCrowd* crowd_;
  int capacity_;
  std::vector<int> slotMasks_;  // the area mask of each query filter in use
};

}  // namespace hc
