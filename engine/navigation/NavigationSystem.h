#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/runtime/Geometry.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/System.h"

namespace hc {

class NavCrowd;
class NavMesh;
class NavMeshAgent;
class OffMeshLink;
class World;

// The scene's navigation: the mesh, the query on it and the crowd that walks
// every NavMeshAgent. Added with
//   world.addSystem(std::make_unique<NavigationSystem>(geometryOfTheScene));
// where the provider hands over the static walkable geometry (physics has it).
// The mesh is built when a scene has loaded, after its objects exist; agents
// and links made before that join it then.
class NavigationSystem final : public System {
 public:
  using GeometryProvider = std::function<TriangleMesh(World&)>;

  explicit NavigationSystem(GeometryProvider geometry, NavMeshSettings settings = {});
  ~NavigationSystem() override;

  void sceneLoaded(World& world) override { rebuild(world); }
  void sceneUnloading(World& world) override;
  // Steps the crowd by the scaled dt (nothing moves while time stands still)
  // and places the agents' objects.
  void update(World& world, double dt) override;

  // Builds the mesh again from the provider's geometry and the scene's
  // OffMeshLinks (inactive ones included, switched off); agents rejoin where
  // they stand and keep their destinations. False, with a warning in the log,
  // when no mesh came out.
  bool rebuild(World& world);
  bool hasMesh() const { return mesh_ != nullptr; }
  const NavMesh* mesh() const { return mesh_.get(); }
  const NavMeshSettings& settings() const { return builder_.settings(); }

  // The point on the mesh nearest to `p`, if one lies within `searchDistance`.
  // Nothing when there is none (or no mesh): a caller picking a destination
  // then keeps its previous one.
  std::optional<glm::vec3> nearestPoint(glm::vec3 p, float searchDistance) const;

  // For the components' OnEnable / OnDisable.
  void addAgent(NavMeshAgent& agent);
  void removeAgent(NavMeshAgent& agent);
  void setLinkUsable(OffMeshLink& link, bool usable);

 private:
  struct Member;

  void dropMesh();
  void collectLinks(World& world, std::vector<OffMeshConnection>& connections);
  void prepare(Member& m);
  bool join(Member& m);
  void leaveCrowd(Member& m);
  bool movedFromOutside(const Member& m) const;
  void acceptDestination(Member& m);
  void requestMotion(Member& m);
  void follow(Member& m, float dt);

  GeometryProvider geometry_;
  NavMeshBuilder builder_;
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;  // after mesh_: it points into it and goes first
  std::vector<Member> members_;
  std::vector<Handle<OffMeshLink>> links_;  // link i of the mesh
};

}  // namespace hc
