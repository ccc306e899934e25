#include "engine/navigation/NavCrowd.h"

#include <cassert>
#include <limits>

#include <DetourCommon.h>
#include <glm/geometric.hpp>

namespace hc {
namespace {

glm::vec3 toVec(const float* v) {
  return {v[0], v[1], v[2]};
}

dtCrowdAgentParams toParams(const CrowdAgentShape& shape) {
  dtCrowdAgentParams p{};
  p.radius = shape.radius;
  p.height = shape.height;
  p.maxAcceleration = shape.acceleration;
  p.maxSpeed = shape.speed;
  p.collisionQueryRange = shape.radius * 12.0f;
  p.pathOptimizationRange = shape.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  return p;
}

}  // namespace

NavCrowd::NavCrowd(NavMesh& mesh, int maxAgents, float maxAgentRadius) : crowd_(dtAllocCrowd()) {
  const bool ok = crowd_->init(maxAgents, maxAgentRadius, &mesh.detour());
  assert(ok);
  (void)ok;
  // The crowd plans with its own filters, so switched-off links must be kept
  // out of them too.
  for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i)
    NavMesh::configure(*crowd_->getEditableFilter(i));
}

NavCrowd::~NavCrowd() {
  dtFreeCrowd(crowd_);
}

glm::vec3 NavCrowd::placementExtents() const {
  return toVec(crowd_->getQueryHalfExtents());
}

int NavCrowd::add(const glm::vec3& position, const CrowdAgentShape& shape) {
  const dtCrowdAgentParams params = toParams(shape);
  return crowd_->addAgent(&position.x, &params);
}

void NavCrowd::remove(int agent) {
  crowd_->removeAgent(agent);
}

void NavCrowd::setShape(int agent, const CrowdAgentShape& shape) {
  const dtCrowdAgentParams params = toParams(shape);
  crowd_->updateAgentParameters(agent, &params);
}

void NavCrowd::requestTarget(int agent, const NavPoint& target) {
  crowd_->requestMoveTarget(agent, target.poly, &target.position.x);
}

void NavCrowd::requestVelocity(int agent, const glm::vec3& velocity) {
  crowd_->requestMoveVelocity(agent, &velocity.x);
}

void NavCrowd::forceVelocity(int agent, const glm::vec3& velocity) {
  dtCrowdAgent* a = crowd_->getEditableAgent(agent);
  for (float* v : {a->vel, a->nvel, a->dvel}) dtVcopy(v, &velocity.x);
}

void NavCrowd::update(float dt) {
  crowd_->update(dt, nullptr);
}

const dtCrowdAgent& NavCrowd::agent(int index) const {
  return *crowd_->getAgent(index);
}

glm::vec3 NavCrowd::position(int index) const {
  return toVec(agent(index).npos);
}
glm::vec3 NavCrowd::velocity(int index) const {
  return toVec(agent(index).vel);
}

float NavCrowd::remainingDistance(int index) const {
  const dtCrowdAgent& a = agent(index);
  if (a.targetState != DT_CROWDAGENT_TARGET_VALID || a.ncorners == 0 ||
      (a.cornerFlags[a.ncorners - 1] & DT_STRAIGHTPATH_END) == 0)
    return std::numeric_limits<float>::infinity();
  float distance = 0.0f;
  glm::vec3 from = toVec(a.npos);
  for (int i = 0; i < a.ncorners; ++i) {
    const glm::vec3 corner = toVec(&a.cornerVerts[i * 3]);
    distance += glm::distance(from, corner);
    from = corner;
  }
  return distance;
}

}  // namespace hc
