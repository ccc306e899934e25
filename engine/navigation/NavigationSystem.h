#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <DetourTileCache.h>
#include <glm/vec3.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/runtime/Geometry.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/NavObstacles.h"
#include "engine/runtime/System.h"

namespace hc {

class NavCrowd;
class NavMeshAgent;
class OffMeshLink;
class World;

// The scene's navigation: the mesh, the query on it and the crowd that walks
// every NavMeshAgent. Added with
//   auto& nav = world.addSystem(std::make_unique<NavigationSystem>(geometryOfTheScene));
//   world.provide<NavObstacles>(&nav);
// where the provider hands over the static walkable geometry (physics has it).
// The mesh is built when a scene has loaded, after its objects exist; agents,
// links and obstacles made before that join it then.
//
// Obstacles (colliders marked `navObstacle`) come and go at run time: the
// tiles they touch are rebuilt in the same frame's update, before the crowd
// moves, and every agent with a destination plans its way again. One whose
// object is moved (a cupboard pushed aside) follows once it has gone 0.1 m
// or turned 5 degrees from where the mesh has it.
class NavigationSystem final : public System, public NavObstacles {
 public:
  using GeometryProvider = std::function<TriangleMesh(World&)>;

  explicit NavigationSystem(GeometryProvider geometry, NavMeshSettings settings = {});
  ~NavigationSystem() override;

  void sceneLoaded(World& world) override { rebuild(world); }
  void sceneUnloading(World& world) override;
  // Applies obstacle changes, steps the crowd by the scaled dt (nothing moves
  // while time stands still) and places the agents' objects.
  void update(World& world, double dt) override;

  // Builds the mesh again from the provider's geometry and the scene's
  // OffMeshLinks (inactive ones included, switched off); agents rejoin where
  // they stand and keep their destinations. False, with a warning in the log,
  // when no mesh came out; a mesh built from clamped geometry also warns.
  bool rebuild(World& world);
  const NavMesh* mesh() const { return mesh_.get(); }
  const NavMeshSettings& settings() const { return builder_.settings(); }
  int crowdCapacity() const;

  // The point on the mesh nearest to `p`, if one lies within `searchDistance`.
  // Nothing when there is none (or no mesh): a caller picking a destination
  // then keeps its previous one.
  std::optional<glm::vec3> nearestPoint(glm::vec3 p, float searchDistance) const;

  // The way over the mesh from near `from` to near `to` (each end looked for
  // within the destination search distance) over the areas of `areaMask`,
  // `clearance` metres wider than the agents (see NavMesh::path); no corners
  // without a mesh.
  NavPath path(glm::vec3 from, glm::vec3 to, int areaMask = kNavAllAreas,
               float clearance = 0.0f) const;

  void addObstacle(const Component& owner, const TriangleMesh& shape,
                   const glm::quat& rotation) override;
  void removeObstacle(const Component& owner) override;

  // For the components' OnEnable / OnDisable.
  void addAgent(NavMeshAgent& agent);
  void removeAgent(NavMeshAgent& agent);
  void setLinkUsable(OffMeshLink& link, bool usable);

 private:
  struct Member;
  struct Obstacle {
    NavObstacleBox box;
    dtObstacleRef ref = 0;    // 0 while there is no mesh (or no room in it)
    glm::vec3 ownerAt{0.0f};  // the owner's placement the box was made for
    glm::quat ownerRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  void dropMesh();
  void collectLinks(World& world, std::vector<OffMeshConnection>& connections);
  void makeCrowd(int capacity);
  void growCrowd();
  void placeObstacle(const Component& owner, Obstacle& obstacle);
  void followMovedObstacles();
  void applyObstacleChanges();
  void prepare(Member& m);
  bool join(Member& m);
  void leaveCrowd(Member& m);
  bool movedFromOutside(const Member& m) const;
  void acceptDestination(Member& m);
  bool mustReplan(const Member& m, const NavPoint& target) const;
  void requestMotion(Member& m);
  void follow(Member& m, float dt);

  GeometryProvider geometry_;
  NavMeshBuilder builder_;
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;  // after mesh_: it points into it and goes first
  std::vector<Member> members_;
  std::vector<Handle<OffMeshLink>> links_;  // link i of the mesh
  std::unordered_map<const Component*, Obstacle> obstacles_;
};

}  // namespace hc
