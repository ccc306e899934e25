/*
 * Wraps a Detour crowd but does the path planning itself. planPath runs a full query and writes
 * the result into the agent's corridor and target fields, and update then steers along it.
 * slideTarget is the cheaper step for a target that moved a little. Each agent's shape selects a
 * query filter slot, and planning uses the same filter as the crowd.
 */
#include "engine/navigation/NavCrowd.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include <DetourCommon.h>
#include <glm/geometric.hpp>

namespace hc {
namespace {

constexpr int kMaxPath = 256;             // polygons the crowd's corridors hold
constexpr float kSlideTolerance = 0.05f;  // metres between a slid path's end and the target

glm::vec3 toVec(const float* v) {
  return {v[0], v[1], v[2]};
}

}  // namespace

// slotMasks_ starts with the mask for all areas, so slot 0 is taken from the outset; the fallback
// in filterSlot relies on that.
NavCrowd::NavCrowd(NavMesh& mesh, int capacity, float maxAgentRadius)
    : mesh_(mesh), crowd_(dtAllocCrowd()), capacity_(capacity), slotMasks_{kNavAllAreas} {
  const bool ok = crowd_->init(capacity, maxAgentRadius, &mesh.detour());
  assert(ok);
  (void)ok;
  // The crowd plans with its own filters, so switched-off links must be kept
  // out of them too; slot 0 lets every area through.
  for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i)
    NavMesh::configure(*crowd_->getEditableFilter(i));
}

NavCrowd::~NavCrowd() {
  dtFreeCrowd(crowd_);
}

// Finds the filter slot for a mask or sets up the next one, so the first new mask gets slot 1. A
// slot is never given another mask, because agents keep its index in their parameters.
unsigned char NavCrowd::filterSlot(int areaMask) {
  // Bits outside the known areas are dropped first, so masks that differ only there share a slot.
  areaMask &= kNavAllAreas;
  auto it = std::find(slotMasks_.begin(), slotMasks_.end(), areaMask);
  if (it != slotMasks_.end()) return static_cast<unsigned char>(it - slotMasks_.begin());
  // Detour has a fixed number of filters; past that, agents share the open one.
  if (slotMasks_.size() == DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;
  slotMasks_.push_back(areaMask);
  const auto slot = static_cast<unsigned char>(slotMasks_.size() - 1);
  NavMesh::configure(*crowd_->getEditableFilter(slot), areaMask);
  return slot;
}

dtCrowdAgentParams NavCrowd::toParams(const CrowdAgentShape& shape) {
  dtCrowdAgentParams p{};
  p.radius = shape.radius;
  p.height = shape.height;
  p.maxAcceleration = shape.acceleration;
  p.maxSpeed = shape.speed;
  // Both ranges grow with the agent: a radius of 0.3 gives 3.6 for looking at neighbours and
  // walls, and 9 for shortening the path.
  p.collisionQueryRange = shape.radius * 12.0f;
  p.pathOptimizationRange = shape.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.queryFilterType = filterSlot(shape.areaMask);
  return p;
}

glm::vec3 NavCrowd::placementExtents() const {
  return toVec(crowd_->getQueryHalfExtents());
}

int NavCrowd::add(const glm::vec3& position, const CrowdAgentShape& shape) {
  const dtCrowdAgentParams params = toParams(shape);
  // Detour takes points as three floats in a row, which is how glm::vec3 lays out x, y and z.
  return crowd_->addAgent(&position.x, &params);
}

void NavCrowd::remove(int agent) {
  crowd_->removeAgent(agent);
}

void NavCrowd::setShape(int agent, const CrowdAgentShape& shape) {
  const dtCrowdAgentParams params = toParams(shape);
  crowd_->updateAgentParameters(agent, &params);
}

const dtQueryFilter& NavCrowd::filterOf(const dtCrowdAgent& a) const {
  return *crowd_->getFilter(a.params.queryFilterType);
}

// The agent is not touched until a path is found, so after false it still has its former corridor
// and target.
bool NavCrowd::planPath(int index, const NavPoint& target) {
  dtCrowdAgent& a = *crowd_->getEditableAgent(index);
  const dtQueryFilter& filter = filterOf(a);
  dtNavMeshQuery& query = mesh_.query();
  dtPolyRef start = a.corridor.getFirstPoly();
  if (!query.isValidPolyRef(start, &filter)) {  // its tile was rebuilt
    // The search uses the crowd's own placement box. findNearestPoly can succeed without finding a
    // polygon, hence the extra test for 0.
    float onMesh[3];
    if (dtStatusFailed(query.findNearestPoly(a.npos, crowd_->getQueryHalfExtents(), &filter, &start,
                                             onMesh)) ||
        start == 0)
      return false;
  }
  dtPolyRef path[kMaxPath];
  int count = 0;
  if (dtStatusFailed(query.findPath(start, target.poly, a.npos, &target.position.x, &filter, path,
                                    &count, kMaxPath)) ||
      count == 0)
    return false;
  float end[3];
  dtVcopy(end, &target.position.x);
  // An unreachable target, or a route longer than kMaxPath polygons, gives a path that stops
  // short. The corridor's end must lie on its last polygon, so it is moved to the point there
  // closest to the target.
  if (path[count - 1] != target.poly)
    query.closestPointOnPoly(path[count - 1], &target.position.x, end, nullptr);
  // setCorridor replaces only the end and the polygons, so reset comes first to set the corridor's
  // position.
  a.corridor.reset(start, a.npos);
  a.corridor.setCorridor(end, path, count);
  // The stored wall segments may belong to the old path, so the crowd has to gather them again.
  a.boundary.reset();
  a.partial = path[count - 1] != target.poly;
  a.targetRef = target.poly;
  dtVcopy(a.targetPos, &target.position.x);
  // A valid target with no queue reference tells the crowd that planning is done, so it does not
  // start a search of its own.
  a.targetState = DT_CROWDAGENT_TARGET_VALID;
  a.targetReplan = false;
  a.targetReplanTime = 0.0f;
  a.targetPathqRef = DT_PATHQ_INVALID;
  return true;
}

bool NavCrowd::slideTarget(int index, const NavPoint& target) {
  dtCrowdAgent& a = *crowd_->getEditableAgent(index);
  if (!pathReachesTarget(index)) return false;
  // The end slides along the mesh surface and can stop at an edge, so success is judged by how
  // close it came to the target.
  if (!a.corridor.moveTargetPosition(&target.position.x, &mesh_.query(), &filterOf(a)) ||
      dtVdist(a.corridor.getTarget(), &target.position.x) > kSlideTolerance)
    return false;
  // The slide may end on another polygon; taking it from the corridor keeps pathReachesTarget
  // true.
  a.targetRef = a.corridor.getLastPoly();
  dtVcopy(a.targetPos, a.corridor.getTarget());
  return true;
}

bool NavCrowd::pathReachesTarget(int index) const {
  const dtCrowdAgent& a = agent(index);
  // planPath stores the wanted polygon even when the path stops short, so this comparison tells a
  // full path from a partial one.
  return a.targetState == DT_CROWDAGENT_TARGET_VALID && a.corridor.getLastPoly() == a.targetRef;
}

void NavCrowd::requestVelocity(int agent, const glm::vec3& velocity) {
  // This switches the agent from its path to following a velocity, so pathReachesTarget is false
  // until a new path is planned.
  crowd_->requestMoveVelocity(agent, &velocity.x);
}

void NavCrowd::forceVelocity(int agent, const glm::vec3& velocity) {
  dtCrowdAgent* a = crowd_->getEditableAgent(agent);
  // The current, avoidance-adjusted and desired velocities are all set, so they agree until the
  // next update computes new ones.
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
  // The crowd keeps only the next few corners, so their sum is the whole way only if the last one
  // is flagged as the path's end. From (0,0,0) over (3,0,0) to an end at (3,0,4) the result is 3 +
  // 4 = 7. On a partial path this measures to where the path stops.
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
