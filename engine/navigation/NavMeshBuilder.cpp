#include "engine/navigation/NavMeshBuilder.h"

#include <cmath>
#include <stdexcept>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/NavMesh.h"

namespace hc {
namespace {

constexpr unsigned char kLinkArea = 1;  // ground polygons keep Recast's RC_WALKABLE_AREA

// Thrown by a build stage; build() turns it into its error text.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;
using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

void require(bool ok, const char* stage) {
  if (!ok) throw BuildError(std::string("Recast could not ") + stage);
}

// Recast takes signed indices; checking them here turns bad geometry into an
// error instead of a read past the vertex array.
std::vector<int> checkedIndices(const TriangleMesh& geometry) {
  if (geometry.triangleCount() == 0 || geometry.indices.size() % 3 != 0)
    throw BuildError("the geometry has no whole triangles");
  std::vector<int> indices(geometry.indices.begin(), geometry.indices.end());
  for (std::uint32_t i : geometry.indices)
    if (i >= geometry.vertices.size()) throw BuildError("a triangle index is past the vertices");
  return indices;
}

rcConfig makeConfig(const NavMeshSettings& s, const TriangleMesh& geometry) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxSimplificationError;
  cfg.minRegionArea = static_cast<int>(s.minRegionSize * s.minRegionSize);
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionSize * s.mergeRegionSize);
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = s.detailSampleDistance * s.cellSize;
  cfg.detailSampleMaxError = s.detailSampleMaxError * s.cellHeight;
  rcCalcBounds(&geometry.vertices.front().x, static_cast<int>(geometry.vertices.size()), cfg.bmin,
               cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

Heightfield rasterize(rcContext& ctx, const rcConfig& cfg, const TriangleMesh& geometry,
                      const std::vector<int>& indices) {
  Heightfield solid(rcAllocHeightfield());
  require(solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch),
          "allocate the heightfield");
  const float* verts = &geometry.vertices.front().x;
  const int vertCount = static_cast<int>(geometry.vertices.size());
  const int triCount = static_cast<int>(geometry.triangleCount());
  std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertCount, indices.data(), triCount,
                          areas.data());
  require(rcRasterizeTriangles(&ctx, verts, vertCount, indices.data(), areas.data(), triCount,
                               *solid, cfg.walkableClimb),
          "rasterise the triangles");
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  return solid;
}

CompactHeightfield compact(rcContext& ctx, const rcConfig& cfg, rcHeightfield& solid) {
  CompactHeightfield chf(rcAllocCompactHeightfield());
  require(
      chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, *chf),
      "compact the heightfield");
  require(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "erode the walkable area");
  require(rcBuildDistanceField(&ctx, *chf), "build the distance field");
  require(rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea),
          "build the regions");
  return chf;
}

PolyMesh polygonize(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf) {
  ContourSet contours(rcAllocContourSet());
  require(
      contours && rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours),
      "trace the contours");
  PolyMesh mesh(rcAllocPolyMesh());
  require(mesh && rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh),
          "build the polygons");
  if (mesh->npolys == 0) throw BuildError("the geometry has no walkable surface");
  for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = kNavWalk;
  return mesh;
}

PolyMeshDetail addDetail(rcContext& ctx, const rcConfig& cfg, const rcPolyMesh& mesh,
                         const rcCompactHeightfield& chf) {
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  require(detail && rcBuildPolyMeshDetail(&ctx, mesh, chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail),
          "build the detail mesh");
  return detail;
}

// The connection arrays in the layout dtNavMeshCreateParams reads.
struct ConnectionArrays {
  explicit ConnectionArrays(const std::vector<OffMeshConnection>& connections, float radius) {
    for (std::size_t i = 0; i < connections.size(); ++i) {
      const OffMeshConnection& c = connections[i];
      verts.insert(verts.end(), {c.start.x, c.start.y, c.start.z, c.end.x, c.end.y, c.end.z});
      radii.push_back(radius);
      directions.push_back(c.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
      areas.push_back(kLinkArea);
      flags.push_back(kNavWalk);
      ids.push_back(static_cast<unsigned int>(i));
    }
  }
  std::vector<float> verts, radii;
  std::vector<unsigned char> directions, areas;
  std::vector<unsigned short> flags;
  std::vector<unsigned int> ids;
};

dtNavMesh* createDetourMesh(const NavMeshSettings& s, const rcPolyMesh& mesh,
                            const rcPolyMeshDetail& detail,
                            const std::vector<OffMeshConnection>& connections) {
  const ConnectionArrays links(connections, s.agentRadius);
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.offMeshConVerts = links.verts.data();
  params.offMeshConRad = links.radii.data();
  params.offMeshConDir = links.directions.data();
  params.offMeshConAreas = links.areas.data();
  params.offMeshConFlags = links.flags.data();
  params.offMeshConUserID = links.ids.data();
  params.offMeshConCount = static_cast<int>(connections.size());
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = mesh.cs;
  params.ch = mesh.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  require(dtCreateNavMeshData(&params, &data, &size), "pack the Detour tile");
  dtNavMesh* nav = dtAllocNavMesh();
  if (!nav || dtStatusFailed(nav->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(nav);
    throw BuildError("Detour could not load the tile");
  }
  return nav;
}

// Detour keeps only the connections whose start touches the tile, in its own
// order; the user id leads back to the connection's index.
std::vector<dtPolyRef> findLinkPolys(const dtNavMesh& nav, std::size_t count) {
  std::vector<dtPolyRef> polys(count, 0);
  const dtMeshTile* tile = nav.getTile(0);
  const dtPolyRef base = nav.getPolyRefBase(tile);
  for (int i = 0; i < tile->header->offMeshConCount; ++i) {
    const dtOffMeshConnection& con = tile->offMeshCons[i];
    if (con.userId < count) polys[con.userId] = base | static_cast<dtPolyRef>(con.poly);
  }
  return polys;
}

}  // namespace

std::unique_ptr<NavMesh> NavMeshBuilder::build(const TriangleMesh& geometry,
                                               const std::vector<OffMeshConnection>& connections,
                                               std::string& error) const {
  try {
    const std::vector<int> indices = checkedIndices(geometry);
    const rcConfig cfg = makeConfig(settings_, geometry);
    rcContext ctx(false);
    CompactHeightfield chf = [&] {
      Heightfield solid = rasterize(ctx, cfg, geometry, indices);
      return compact(ctx, cfg, *solid);
    }();
    const PolyMesh mesh = polygonize(ctx, cfg, *chf);
    const PolyMeshDetail detail = addDetail(ctx, cfg, *mesh, *chf);
    dtNavMesh* nav = createDetourMesh(settings_, *mesh, *detail, connections);
    return std::make_unique<NavMesh>(nav, findLinkPolys(*nav, connections.size()));
  } catch (const BuildError& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace hc
