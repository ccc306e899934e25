/*
 * Runs Recast and Detour by hand, so the engine's own navigation can be timed against them.
 * soloBuild carries a triangle mesh through heightfield, regions, contours and polygons to a
 * Detour mesh, then discards it all and returns a count. TileCache keeps its result: the
 * constructor adds compressed layers and builds their tiles, callers queue obstacle changes on its
 * cache, and flush applies them to its mesh. FlagAll is called back during those tile builds.
 */
#pragma once

// The navigation library used directly, as a yardstick for the engine's
// wrappers: a whole-level single-tile Recast build, and a tile cache over
// given layers with a minimal mesh process.
#include <cmath>
#include <cstring>
#include <vector>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <Recast.h>

#include "engine/navigation/NavLayerCompressor.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavTileRasterizer.h"
#include "engine/runtime/Geometry.h"

namespace rawnav {

// Recast's classic solo pipeline over the whole level; the polygon count, or
// -1 when a stage failed.
inline int soloBuild(const hc::TriangleMesh& g, const hc::NavMeshSettings& s) {
  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Recast counts these in cells, and the rounding leans against the agent: height and radius go
  // up, climb goes down. A 0.35 m radius on 0.1 m cells becomes 4; a 0.35 m climb on 0.2 m cells
  // becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxSimplificationError;
  cfg.minRegionArea = 64;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = 6.0f * s.cellSize;
  cfg.detailSampleMaxError = s.cellHeight;
  // Recast reads a flat float array, so vertices must be packed as three floats each, and the mesh
  // must hold at least one, since front() needs a non-empty vector.
  const float* verts = &g.vertices.front().x;
  const int nverts = static_cast<int>(g.vertices.size());
  const std::vector<int> tris(g.indices.begin(), g.indices.end());
  const int ntris = static_cast<int>(g.triangleCount());
  rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcHeightfield* hf = rcAllocHeightfield();
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcContourSet* cset = rcAllocContourSet();
  rcPolyMesh* pmesh = rcAllocPolyMesh();
  rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
  // Zero is the unwalkable area. rcMarkWalkableTriangles writes only to triangles within the slope
  // limit, so steep ones keep this value.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  bool ok =
      rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris.data(), ntris,
                          areas.data());
  ok = ok && rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), ntris, *hf,
                                  cfg.walkableClimb);
  // The low-obstacle filter makes spans walkable again, so it must run before the ledge filter,
  // whose result it would otherwise undo.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
  // Erosion comes before the regions so that polygons stay an agent radius away from walls. The
  // chain stops at the first stage that fails.
  ok = ok && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) &&
       rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
       rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
       rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
       rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
       rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *dmesh);
  int polygons = -1;
  if (ok) {
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = 1;
    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (dtCreateNavMeshData(&p, &data, &size)) {
      dtNavMesh* nav = dtAllocNavMesh();
      // On success the mesh owns data and dtFreeNavMesh releases it; after a failed init it still
      // belongs to this function.
      if (dtStatusSucceed(nav->init(data, size, DT_TILE_FREE_DATA)))
        polygons = pmesh->npolys;
      else
        dtFree(data);
      dtFreeNavMesh(nav);
    }
  }
  rcFreePolyMeshDetail(dmesh);
  rcFreePolyMesh(pmesh);
  rcFreeContourSet(cset);
  rcFreeCompactHeightfield(chf);
  rcFreeHeightField(hf);
  return polygons;
}

// Ground flags on every polygon; nothing else.
struct FlagAll final : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* areas,
               unsigned short* flags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      areas[i] = 0;
      flags[i] = 1;
    }
  }
};

// A tile cache and its mesh over `layers` (taken), all tiles built.
struct TileCache {
  TileCache(std::vector<hc::NavTileLayer> layers, const hc::NavMeshSettings& s,
            const glm::vec3& origin, int tilesX, int tilesZ) {
    dtTileCacheParams cp{};
    dtVcopy(cp.orig, &origin.x);
    cp.cs = s.cellSize;
    cp.ch = s.cellHeight;
    cp.width = cp.height = s.tileSize;
    cp.walkableHeight = s.agentHeight;
    cp.walkableRadius = s.agentRadius;
    cp.walkableClimb = s.agentMaxClimb;
    cp.maxSimplificationError = s.maxSimplificationError;
    cp.maxTiles = static_cast<int>(layers.size());
    cp.maxObstacles = 128;
    dtNavMeshParams mp{};
    dtVcopy(mp.orig, &origin.x);
    mp.tileWidth = mp.tileHeight = static_cast<float>(s.tileSize) * s.cellSize;
    mp.maxTiles = cp.maxTiles;
    // Tile and polygon indices share 22 bits of a 32-bit reference, leaving the 10 salt bits that
    // dtNavMesh::init demands. For 100 layers the next power of two is 128, so 7 bits go to tiles
    // and maxPolys is 1 << 15 = 32768 per tile.
    const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(cp.maxTiles))));
    mp.maxPolys = 1 << (22 - tileBits);
    // The cache keeps the pointers to these three members, so they must outlive it; a copied
    // struct would break that.
    cache->init(&cp, &alloc, &compressor, &process);
    mesh->init(&mp);
    // Ownership passes layer by layer: an accepted buffer is released to the cache, which frees it
    // later, while a refused one stays with its layer.
    for (hc::NavTileLayer& l : layers)
      if (dtStatusSucceed(
              cache->addTile(l.data.get(), l.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
        l.data.release();
    for (int z = 0; z < tilesZ; ++z)
      for (int x = 0; x < tilesX; ++x) cache->buildNavMeshTilesAt(x, z, mesh);
  }
  ~TileCache() {
    dtFreeTileCache(cache);
    dtFreeNavMesh(mesh);
  }
  TileCache(const TileCache&) = delete;
  TileCache& operator=(const TileCache&) = delete;

  // One update call rebuilds at most one tile, so it is repeated until nothing is pending or an
  // update fails.
  void flush() {
    bool upToDate = false;
    while (!upToDate && dtStatusSucceed(cache->update(0.0f, mesh, &upToDate))) {
    }
  }

  hc::NavLayerCompressor compressor;
  dtTileCacheAlloc alloc;
  FlagAll process;
  dtTileCache* cache = dtAllocTileCache();
  dtNavMesh* mesh = dtAllocNavMesh();
};

}  // namespace rawnav
