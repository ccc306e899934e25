#include "engine/navigation/NavigationSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

// Farther than this between two steps means something else moved the object.
constexpr float kOutsideMoveDistance = 1e-3f;

CrowdAgentShape specOf(const NavMeshAgent& a) {
  return {a.radius, a.height, a.speed, a.acceleration};
}

void warn(const NavMeshAgent& a, const std::string& what) {
  a.world().log().warning("NavMeshAgent on " + a.gameObject().path() + ": " + what);
}

}  // namespace

struct NavigationSystem::Member {
  explicit Member(NavMeshAgent* a) : agent(a) {}

  NavMeshAgent* agent;
  int crowdIndex = -1;
  glm::vec3 placedAt{0.0f};        // where the last step put the object
  std::optional<NavPoint> target;  // the accepted destination
  bool motionDirty = true;         // the crowd has not been told the latest wish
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
  for (Member& m : members_) {
    m.agent->renewDestination();
    m = Member(m.agent);
  }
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
  std::string error;
  mesh_ = builder_.build(geometry, connections, error);
  if (!mesh_) {
    links_.clear();
    world.log().warning("navigation mesh not built: " + error);
    return false;
  }
  crowd_ =
      std::make_unique<NavCrowd>(*mesh_, settings().maxCrowdAgents, settings().maxCrowdAgentRadius);
  for (std::size_t i = 0; i < links_.size(); ++i)
    mesh_->setLinkUsable(i, links_[i]->isActiveAndEnabled());
  return true;
}

void NavigationSystem::collectLinks(World& world, std::vector<OffMeshConnection>& connections) {
  for (const auto& root : world.roots()) {
    for (OffMeshLink* link : root->GetComponentsInChildren<OffMeshLink>(true)) {
      if (auto c = link->connection()) {
        connections.push_back(*c);
        links_.emplace_back(link);
      } else {
        world.log().warning("OffMeshLink on " + link->gameObject().path() +
                            " needs both a start and an end");
      }
    }
  }
}

std::optional<glm::vec3> NavigationSystem::nearestPoint(glm::vec3 p, float searchDistance) const {
  return mesh_ ? mesh_->nearestPoint(p, searchDistance) : std::nullopt;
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
  if (!crowd_ || dt <= 0.0) return;
  for (Member& m : members_) prepare(m);
  crowd_->update(static_cast<float>(dt));
  for (Member& m : members_)
    if (m.crowdIndex >= 0) follow(m, static_cast<float>(dt));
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
  if (ground) m.crowdIndex = crowd_->add(ground->position, specOf(a));
  if (m.crowdIndex < 0) {
    if (!m.warnedOffMesh) warn(a, ground ? "the crowd is full" : "not standing on the mesh");
    m.warnedOffMesh = true;
    return false;
  }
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
  m.target = target;
  a.destination_ = target->position;
  m.arrived = false;
  m.motionDirty = true;
}

void NavigationSystem::requestMotion(Member& m) {
  const bool stopped = m.agent->isStopped;
  if (stopped || !m.target || m.arrived)
    crowd_->requestVelocity(m.crowdIndex, glm::vec3(0.0f));
  else
    crowd_->requestTarget(m.crowdIndex, *m.target);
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
