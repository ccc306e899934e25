#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/vec3.hpp>

namespace hc {

// Polygon flags the query filters test. Recast leaves every polygon at 0, and
// a filter that lets 0 through finds nothing, so the builder sets kNavWalk on
// all of them; a switched-off link additionally carries kNavDisabled.
enum NavPolyFlags : unsigned short {
  kNavWalk = 1 << 0,
  kNavDisabled = 1 << 1,
};

// A point on the mesh and the polygon under it.
struct NavPoint {
  dtPolyRef poly = 0;
  glm::vec3 position{0.0f};
};

// A built Detour navigation mesh with its query object. Off-mesh links are
// addressed by their index in the list the mesh was built from.
class NavMesh {
 public:
  // Takes ownership of `mesh`; `linkPolys[i]` is the polygon of link i (0 when
  // Detour dropped it because its start lies off the mesh).
  NavMesh(dtNavMesh* mesh, std::vector<dtPolyRef> linkPolys);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  dtNavMesh& detour() { return *mesh_; }
  const dtNavMeshQuery& query() const { return *query_; }
  const dtQueryFilter& filter() const { return filter_; }
  int polygonCount() const;
  std::size_t linkCount() const { return linkPolys_.size(); }

  // Nearest walkable polygon within the box of `halfExtents` around `p`.
  std::optional<NavPoint> nearestPoly(const glm::vec3& p, const glm::vec3& halfExtents) const;
  // Nearest point on the mesh no farther than `searchDistance` from `p`.
  std::optional<glm::vec3> nearestPoint(const glm::vec3& p, float searchDistance) const;

  void setLinkUsable(std::size_t link, bool usable);
  bool linkUsable(std::size_t link) const;

  // Lets walkable polygons through and keeps switched-off links out.
  static void configure(dtQueryFilter& filter);

 private:
  dtNavMesh* mesh_;
  dtNavMeshQuery* query_;
  dtQueryFilter filter_;
  std::vector<dtPolyRef> linkPolys_;
};

}  // namespace hc
