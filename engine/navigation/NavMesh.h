#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/navigation/NavLayerCompressor.h"
#include "engine/navigation/NavLinks.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavTileRasterizer.h"
#include "engine/navigation/RecastHandles.h"
#include "engine/runtime/Geometry.h"

namespace hc {

// A point on the mesh and the polygon under it.
struct NavPoint {
  dtPolyRef poly = 0;
  glm::vec3 position{0.0f};
};

// The shortest way over the mesh as the corners to walk through, the first
// where it starts and the last where it ends. Not `complete` when the end
// cannot be reached: the corners then lead as near to it as the mesh goes.
struct NavPath {
  std::vector<glm::vec3> corners;
  bool complete = false;
};

// A box that agents walk around, turned about the vertical axis.
struct NavObstacleBox {
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.0f};
  float yaw = 0.0f;  // radians about +y

  // The smallest such box around `shape` (world space) turned with the
  // heading of `rotation`, grown sideways by `padding`.
  static NavObstacleBox around(const TriangleMesh& shape, const glm::quat& rotation, float padding);
  // The same box carried along when its owner moves from one placement to
  // another (turning it about the vertical only).
  NavObstacleBox carried(const glm::vec3& fromPosition, const glm::quat& fromRotation,
                         const glm::vec3& toPosition, const glm::quat& toRotation) const;
  static float yawOf(const glm::quat& rotation);
};

// A tiled Detour navigation mesh over a tile cache, with its query object.
// Temporary obstacles (closed doors, moved furniture) cut holes in it: their
// tiles are rebuilt from the cached layers on the next flushObstacles().
class NavMesh {
 public:
  NavMesh(const NavMeshSettings& settings, const glm::vec3& origin, int layerCount,
          const std::vector<OffMeshConnection>& connections);
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Hands the layers to the tile cache and builds every tile, in parallel.
  // False when Detour refused them.
  bool addLayers(std::vector<NavTileLayer> layers);

  dtNavMesh& detour() { return *mesh_; }
  dtNavMeshQuery& query() { return *query_; }
  const dtQueryFilter& filter() const { return filter_; }
  int polygonCount() const;
  int tileCount() const;
  std::size_t linkCount() const { return links_.count(); }

  // Nearest walkable polygon within the box of `halfExtents` around `p`.
  std::optional<NavPoint> nearestPoly(const glm::vec3& p, const glm::vec3& halfExtents) const;
  // Nearest point on the mesh no farther than `searchDistance` from `p`.
  std::optional<glm::vec3> nearestPoint(const glm::vec3& p, float searchDistance) const;

  // The way from the mesh point nearest `from` to the one nearest `to`, each
  // looked for within the box of `halfExtents`, over the areas of `areaMask`
  // (ground is area 0). Its corners keep `clearance` metres more from the
  // mesh's edges, or go through the middle of a narrower gap (for a walker
  // wider than the mesh's agents). No corners when either end is off the mesh.
  NavPath path(const glm::vec3& from, const glm::vec3& to, const glm::vec3& halfExtents,
               int areaMask = kNavAllAreas, float clearance = 0.0f) const;

  void setLinkUsable(std::size_t link, bool usable);
  bool linkUsable(std::size_t link) const;

  // 0 when the cache holds as many obstacles as it can.
  dtObstacleRef addObstacle(const NavObstacleBox& box);
  void removeObstacle(dtObstacleRef obstacle);
  // Rebuilds the tiles of obstacles added or removed since the last call.
  // True when any tile changed (polygon refs in those tiles are then stale).
  bool flushObstacles();

  // Walkable ground and links of the areas in `areaMask`, but no switched-off link.
  static void configure(dtQueryFilter& filter, int areaMask = kNavAllAreas);

 private:
  // Obstacle requests that may wait for one flush; the cache takes 64, and
  // each touches up to 8 tiles, whose rebuild list holds 64.
  static constexpr int kRequestsPerFlush = 8;

  void flushIfFull();
  std::optional<NavPoint> nearestPoly(const glm::vec3& p, const glm::vec3& halfExtents,
                                      const dtQueryFilter& filter) const;
  // Detour tile data for one cached layer as it is, without obstacles (the
  // cache's own rebuild, which marks them, goes one tile at a time).
  DetourBytes buildTileData(dtCompressedTileRef ref, int& size);

  NavLayerCompressor compressor_;
  dtTileCacheAlloc allocator_;
  NavLinks links_;
  // The cache goes before what it points to; the query before the mesh.
  RecastPtr<dtNavMesh, dtFreeNavMesh> mesh_;
  RecastPtr<dtTileCache, dtFreeTileCache> cache_;
  RecastPtr<dtNavMeshQuery, dtFreeNavMeshQuery> query_;
  dtQueryFilter filter_;
  int pendingRequests_ = 0;
};

}  // namespace hc
