#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

// Farther than this between two steps means something else moved the object.
constexpr float kOutsideMoveDistance = 1e-3f;
// An obstacle moved less than this keeps its place in the mesh.
constexpr float kObstacleMoveDistance = 0.1f;
constexpr float kObstacleTurnDegrees = 5.0f;

CrowdAgentShape specOf(const NavMeshAgent& a) {
  return {a.radius, a.height, a.speed, a.acceleration, a.areaMask};
}

void warn(const Component& c, const std::string& kind, const std::string& what) {
  c.world().log().warning(kind + " on " + c.gameObject().path() + ": " + what);
}
void warn(const NavMeshAgent& a, const std::string& what) {
  warn(a, "NavMeshAgent", what);
}

}  // namespace

struct NavigationSystem::Member {
  explicit Member(NavMeshAgent* a) : agent(a) {}

  NavMeshAgent* agent;
  int crowdIndex = -1;
  glm::vec3 placedAt{0.0f};             // where the last step put the object
  std::optional<NavPoint> target;       // the accepted destination
  std::optional<glm::vec3> plannedFor;  // the destination the current path was planned to
  bool motionDirty = true;              // the crowd has not been told the latest wish
  bool stopApplied = false;
  bool arrived = false;  // within the stopping distance of the target
  bool warnedOffMesh = false;
};

NavigationSystem::NavigationSystem(GeometryProvider geometry, NavMeshSettings settings)
    : geometry_(std::move(geometry)), builder_(settings) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::sceneUnloading(World&) {
  dropMesh();
}

void NavigationSystem::dropMesh() {
  crowd_.reset();
  mesh_.reset();
  links_.clear();
  for (auto& [owner, obstacle] : obstacles_) obstacle.ref = 0;
  for (Member& m : members_) {
    m.agent->renewDestination();
    m = Member(m.agent);
  }
}

int NavigationSystem::crowdCapacity() const {
  return crowd_ ? crowd_->capacity() : 0;
}

bool NavigationSystem::rebuild(World& world) {
  dropMesh();
  std::vector<OffMeshConnection> connections;
  collectLinks(world, connections);
  const TriangleMesh geometry = geometry_ ? geometry_(world) : TriangleMesh{};
  if (geometry.triangleCount() == 0 && connections.empty()) {
    links_.clear();  // a scene with nothing to walk on (a menu) has no navmesh
    return false;
  }
  NavBuildResult built = builder_.build(geometry, connections);
  if (!built.warning.empty()) world.log().warning("navigation mesh: " + built.warning);
  if (!built.mesh) {
    links_.clear();
    world.log().warning("navigation mesh not built: " + built.error);
    return false;
  }
  mesh_ = std::move(built.mesh);
  // Room for every agent of the scene, switched on or not; more make it grow.
  std::size_t agents = members_.size();
  for (const auto& root : world.roots())
    agents = std::max(agents, root->GetComponentsInChildren<NavMeshAgent>(true).size());
  makeCrowd(std::max(settings().initialCrowdCapacity, static_cast<int>(agents)));
  for (std::size_t i = 0; i < links_.size(); ++i)
    mesh_->setLinkUsable(i, links_[i]->isActiveAndEnabled());
  for (auto& [owner, obstacle] : obstacles_) placeObstacle(*owner, obstacle);
  mesh_->flushObstacles();
  return true;
}

void NavigationSystem::collectLinks(World& world, std::vector<OffMeshConnection>& connections) {
  for (const auto& root : world.roots()) {
    for (OffMeshLink* link : root->GetComponentsInChildren<OffMeshLink>(true)) {
      if (auto c = link->connection()) {
        connections.push_back(*c);
        links_.emplace_back(link);
      } else {
        warn(*link, "OffMeshLink", "needs both a start and an end");
      }
    }
  }
}

void NavigationSystem::makeCrowd(int capacity) {
  crowd_ = std::make_unique<NavCrowd>(*mesh_, capacity, settings().maxCrowdAgentRadius);
}

// Detour's crowd has a fixed size: a bigger one takes over every member where
// it stands, at its speed, and plans its way again.
void NavigationSystem::growCrowd() {
  makeCrowd(crowd_->capacity() * 2);
  for (Member& m : members_) {
    if (m.crowdIndex < 0) continue;
    m.crowdIndex = crowd_->add(m.placedAt, specOf(*m.agent));
    if (m.crowdIndex >= 0) crowd_->forceVelocity(m.crowdIndex, m.agent->velocity());
    m.motionDirty = true;
  }
}

std::optional<glm::vec3> NavigationSystem::nearestPoint(glm::vec3 p, float searchDistance) const {
  return mesh_ ? mesh_->nearestPoint(p, searchDistance) : std::nullopt;
}

NavPath NavigationSystem::path(glm::vec3 from, glm::vec3 to, int areaMask, float clearance) const {
  if (!mesh_) return {};
  return mesh_->path(from, to, glm::vec3(settings().destinationSearchDistance), areaMask,
                     clearance);
}

void NavigationSystem::addObstacle(const Component& owner, const TriangleMesh& shape,
                                   const glm::quat& rotation) {
  Obstacle& obstacle = obstacles_[&owner];
  if (mesh_ && obstacle.ref) mesh_->removeObstacle(obstacle.ref);
  obstacle.ref = 0;
  obstacle.box = NavObstacleBox::around(shape, rotation, settings().agentRadius);
  obstacle.ownerAt = owner.transform().position();
  obstacle.ownerRotation = owner.transform().rotation();
  // One resting on the floor a step above it still stands on it.
  obstacle.box.center.y -= 0.5f * settings().agentMaxClimb;
  obstacle.box.halfExtents.y += 0.5f * settings().agentMaxClimb;
  if (mesh_) placeObstacle(owner, obstacle);
}

void NavigationSystem::removeObstacle(const Component& owner) {
  const auto it = obstacles_.find(&owner);
  if (it == obstacles_.end()) return;
  if (mesh_ && it->second.ref) mesh_->removeObstacle(it->second.ref);
  obstacles_.erase(it);
}

void NavigationSystem::followMovedObstacles() {
  for (auto& [owner, obstacle] : obstacles_) {
    const glm::vec3 at = owner->transform().position();
    const glm::quat rotation = owner->transform().rotation();
    const float turned = glm::degrees(
        2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(rotation, obstacle.ownerRotation)))));
    if (glm::distance(at, obstacle.ownerAt) < kObstacleMoveDistance &&
        turned < kObstacleTurnDegrees)
      continue;
    obstacle.box = obstacle.box.carried(obstacle.ownerAt, obstacle.ownerRotation, at, rotation);
    obstacle.ownerAt = at;
    obstacle.ownerRotation = rotation;
    if (obstacle.ref) mesh_->removeObstacle(obstacle.ref);
    placeObstacle(*owner, obstacle);
  }
}

void NavigationSystem::placeObstacle(const Component& owner, Obstacle& obstacle) {
  obstacle.ref = mesh_->addObstacle(obstacle.box);
  if (!obstacle.ref)
    warn(owner, "navigation obstacle", "the navigation mesh holds no more obstacles; walkable");
}

void NavigationSystem::addAgent(NavMeshAgent& agent) {
  agent.renewDestination();
  members_.emplace_back(&agent);
}

void NavigationSystem::removeAgent(NavMeshAgent& agent) {
  auto it = std::find_if(members_.begin(), members_.end(),
                         [&](const Member& m) { return m.agent == &agent; });
  if (it == members_.end()) return;
  leaveCrowd(*it);
  members_.erase(it);
}

void NavigationSystem::setLinkUsable(OffMeshLink& link, bool usable) {
  if (!mesh_) return;  // the build reads the link's state itself
  const auto it = std::find(links_.begin(), links_.end(), Handle<OffMeshLink>(&link));
  if (it != links_.end())
    mesh_->setLinkUsable(static_cast<std::size_t>(it - links_.begin()), usable);
}

void NavigationSystem::update(World&, double dt) {
  if (!crowd_) return;
  followMovedObstacles();
  applyObstacleChanges();
  if (dt <= 0.0) return;
  for (Member& m : members_) prepare(m);
  crowd_->update(static_cast<float>(dt));
  for (Member& m : members_)
    if (m.crowdIndex >= 0) follow(m, static_cast<float>(dt));
}

// Rebuilt tiles have new polygons: a way may have opened or closed, so every
// agent with a destination looks for its way again.
void NavigationSystem::applyObstacleChanges() {
  if (!mesh_->flushObstacles()) return;
  const float reach = settings().destinationSearchDistance;
  for (Member& m : members_) {
    if (!m.target) continue;
    if (auto again = mesh_->nearestPoly(m.target->position, glm::vec3(reach))) m.target = again;
    m.arrived = false;
    m.motionDirty = true;
  }
}

void NavigationSystem::prepare(Member& m) {
  NavMeshAgent& a = *m.agent;
  if (m.crowdIndex >= 0 && movedFromOutside(m)) leaveCrowd(m);
  if (m.crowdIndex < 0 && !join(m)) return;
  crowd_->setShape(m.crowdIndex, specOf(a));
  if (a.requestedDestination_) acceptDestination(m);
  if (m.motionDirty || a.isStopped != m.stopApplied) requestMotion(m);
  if (a.forcedVelocity_) {
    crowd_->forceVelocity(m.crowdIndex, *a.forcedVelocity_);
    a.forcedVelocity_.reset();
  }
}

bool NavigationSystem::join(Member& m) {
  NavMeshAgent& a = *m.agent;
  const glm::vec3 at = a.transform().position();
  const auto ground = mesh_->nearestPoly(at, crowd_->placementExtents());
  if (!ground) {
    if (!m.warnedOffMesh) warn(a, "not standing on the mesh");
    m.warnedOffMesh = true;
    return false;
  }
  m.crowdIndex = crowd_->add(ground->position, specOf(a));
  if (m.crowdIndex < 0) {
    growCrowd();
    m.crowdIndex = crowd_->add(ground->position, specOf(a));
  }
  if (m.crowdIndex < 0) return false;
  m.placedAt = at;
  m.motionDirty = true;
  return true;
}

void NavigationSystem::leaveCrowd(Member& m) {
  if (m.crowdIndex >= 0 && crowd_) crowd_->remove(m.crowdIndex);
  m.crowdIndex = -1;
}

bool NavigationSystem::movedFromOutside(const Member& m) const {
  return glm::distance(m.agent->transform().position(), m.placedAt) > kOutsideMoveDistance;
}

void NavigationSystem::acceptDestination(Member& m) {
  NavMeshAgent& a = *m.agent;
  const glm::vec3 wanted = *a.requestedDestination_;
  a.requestedDestination_.reset();
  const float reach = settings().destinationSearchDistance;
  const auto target = mesh_->nearestPoly(wanted, glm::vec3(reach));
  if (!target) {
    warn(a, "no mesh near the destination; keeping the previous one");
    return;
  }
  const bool replan = mustReplan(m, *target);
  m.target = target;
  a.destination_ = target->position;
  if (replan) {
    m.arrived = false;
    m.motionDirty = true;
  } else if (!m.arrived && !a.isStopped && !m.motionDirty &&
             crowd_->pathReachesTarget(m.crowdIndex) &&
             !crowd_->slideTarget(m.crowdIndex, *target)) {
    m.motionDirty = true;  // a wall between the old end and the new one
  }
}

// A destination close to the one the path was planned to keeps the path (its
// end slides along); a partial path, whose target is out of reach, stays as
// it is until the destination moves on or the mesh changes.
bool NavigationSystem::mustReplan(const Member& m, const NavPoint& target) const {
  return !m.plannedFor || glm::distance(target.position, *m.plannedFor) > m.agent->replanDistance;
}

void NavigationSystem::requestMotion(Member& m) {
  const bool stopped = m.agent->isStopped;
  if (stopped || !m.target || m.arrived) {
    crowd_->requestVelocity(m.crowdIndex, glm::vec3(0.0f));
  } else {
    if (!crowd_->planPath(m.crowdIndex, *m.target))
      crowd_->requestVelocity(m.crowdIndex, glm::vec3(0.0f));
    m.plannedFor = m.target->position;
  }
  m.stopApplied = stopped;
  m.motionDirty = false;
}

void NavigationSystem::follow(Member& m, float dt) {
  NavMeshAgent& a = *m.agent;
  const int i = m.crowdIndex;
  const glm::vec3 at = crowd_->position(i);
  float remaining = crowd_->remainingDistance(i);
  // Held or arrived, the crowd no longer knows the target; the straight way is near enough.
  if (m.target && (m.arrived || a.isStopped)) remaining = glm::distance(at, m.target->position);
  a.followCrowd(at, crowd_->velocity(i), remaining, dt);
  m.placedAt = a.transform().position();
  if (m.arrived || !m.target || a.isStopped || a.remainingDistance_ > a.stoppingDistance) return;
  // Inside the stopping distance the crowd would still walk on to the point.
  m.arrived = true;
  crowd_->requestVelocity(i, glm::vec3(0.0f));
}

}  // namespace hc
