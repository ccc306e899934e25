/*
 * Turns level triangles into packed tile-cache layers. Triangles are first sorted into the tiles
 * they touch, then each tile that has some goes through Recast's chain by itself: voxelise,
 * filter, compact, erode, split into layers, pack. Tiles may run at the same time, and their
 * results are joined in tile order. A tile is voxelised with a border of extra cells, so that it
 * sees the walls just beyond its edge; splitting into layers cuts the border off again.
 */
#include "engine/navigation/NavTileRasterizer.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <glm/common.hpp>

#include "engine/navigation/NavLayerCompressor.h"
#include "engine/navigation/ParallelTiles.h"

namespace hc {
namespace {

// Rounds up so that a clearance is not understated: 0.25 m in 0.1 m cells gives 3.
int cellsUp(float metres, float cell) {
  return static_cast<int>(std::ceil(metres / cell));
}

}  // namespace

NavTileRasterizer::NavTileRasterizer(const NavMeshSettings& settings, const NavGrid& grid)
    : settings_(settings), grid_(grid) {}

int NavTileRasterizer::walkableRadius() const {
  return cellsUp(settings_.agentRadius, settings_.cellSize);
}

NavTileRasterizer::TileBox NavTileRasterizer::tileBox(int tx, int tz) const {
  const float tile = grid_.tileWidth(settings_);
  const float border = static_cast<float>(borderCells()) * settings_.cellSize;
  TileBox box;
  box.min =
      grid_.min + glm::vec3(static_cast<float>(tx) * tile, 0.0f, static_cast<float>(tz) * tile);
  box.max = box.min + glm::vec3(tile, 0.0f, tile);
  box.min -= glm::vec3(border, 0.0f, border);
  box.max += glm::vec3(border, 0.0f, border);
  // The box spans the grid's full height, so one tile holds all the storeys over its footprint.
  box.max.y = grid_.max.y;
  return box;
}

// Each finite triangle goes to every tile its footprint touches, borders included.
std::vector<std::vector<int>> NavTileRasterizer::bucketTriangles(const TriangleMesh& g) const {
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(grid_.tilesX * grid_.tilesZ));
  const float tile = grid_.tileWidth(settings_);
  const float border = static_cast<float>(borderCells()) * settings_.cellSize;
  auto tileRange = [&](float lo, float hi, float origin, int tiles) {
    // With 4.8 m tiles and a 0.6 m border, a triangle from 4.5 to 5.0 m gives floor(3.9 / 4.8) = 0
    // and floor(5.6 / 4.8) = 1, so both tiles get it.
    const float a = std::floor((lo - border - origin) / tile);
    const float b = std::floor((hi + border - origin) / tile);
    const float last = static_cast<float>(tiles - 1);
    // A span wholly outside the grid ends at -1, which leaves the loops below empty. The clamp
    // comes before the cast because converting a float beyond int's range is undefined.
    return std::pair<int, int>{
        static_cast<int>(std::clamp(a, 0.0f, last)),
        b < 0.0f || a > last ? -1 : static_cast<int>(std::clamp(b, 0.0f, last))};
  };
  for (std::size_t t = 0; t < g.triangleCount(); ++t) {
    if (!finiteTriangle(g, t)) continue;
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::size_t k = 0; k < 3; ++k) {
      lo = glm::min(lo, g.vertices[g.indices[t * 3 + k]]);
      hi = glm::max(hi, g.vertices[g.indices[t * 3 + k]]);
    }
    if (hi.y < grid_.min.y || lo.y > grid_.max.y) continue;
    const auto [x0, x1] = tileRange(lo.x, hi.x, grid_.min.x, grid_.tilesX);
    const auto [z0, z1] = tileRange(lo.z, hi.z, grid_.min.z, grid_.tilesZ);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x)
        buckets[static_cast<std::size_t>(z * grid_.tilesX + x)].push_back(static_cast<int>(t));
  }
  return buckets;
}

std::vector<NavTileLayer> NavTileRasterizer::rasterize(const TriangleMesh& geometry) const {
  // Vertices far outside a clamped grid are pulled to its edge, so Recast's
  // cell arithmetic stays in range; inside the grid nothing changes.
  const glm::vec3 margin(static_cast<float>(borderCells() + 1) * settings_.cellSize);
  std::vector<float> verts;
  verts.reserve(geometry.vertices.size() * 3);
  for (const glm::vec3& v : geometry.vertices) {
    // A vertex that is not finite still takes its slot, so the indices keep matching;
    // bucketTriangles leaves its triangles out.
    const glm::vec3 c =
        finitePoint(v) ? glm::clamp(v, grid_.min - margin, grid_.max + margin) : grid_.min;
    verts.insert(verts.end(), {c.x, c.y, c.z});
  }
  const std::vector<int> indices(geometry.indices.begin(), geometry.indices.end());
  const auto buckets = bucketTriangles(geometry);
  std::vector<std::vector<NavTileLayer>> perTile(buckets.size());
  // Each task writes only its own perTile slot and makes its own rcContext. Keep to that when
  // adding to it, since tasks may overlap.
  forEachTileInParallel(buckets.size(), [&](std::size_t t) {
    if (buckets[t].empty()) return;
    rcContext ctx(false);
    // Undoes z * tilesX + x: with 5 tiles along x, t = 13 is tx 3, tz 2.
    const int tx = static_cast<int>(t % static_cast<std::size_t>(grid_.tilesX));
    const int tz = static_cast<int>(t / static_cast<std::size_t>(grid_.tilesX));
    rasterizeTile(ctx, tx, tz, verts, buckets[t], indices, perTile[t]);
  });

  std::vector<NavTileLayer> layers;
  for (auto& tile : perTile)
    for (NavTileLayer& layer : tile) layers.push_back(std::move(layer));
  return layers;
}

void NavTileRasterizer::rasterizeTile(rcContext& ctx, int tx, int tz,
                                      const std::vector<float>& verts,
                                      const std::vector<int>& triangles,
                                      const std::vector<int>& indices,
                                      std::vector<NavTileLayer>& out) const {
  const NavMeshSettings& s = settings_;
  const int border = borderCells();
  const int side = s.tileSize + 2 * border;
  const int walkableHeight = cellsUp(s.agentHeight, s.cellHeight);
  // Rounded down, unlike the height, so that the agent is not credited with too high a step: 0.33
  // m in 0.05 m cells gives 6.
  const int walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  const TileBox box = tileBox(tx, tz);

  std::vector<int> tris;
  tris.reserve(triangles.size() * 3);
  for (int t : triangles)
    tris.insert(tris.end(), indices.begin() + t * 3, indices.begin() + t * 3 + 3);
  const int triCount = static_cast<int>(triangles.size());
  const int vertCount = static_cast<int>(verts.size() / 3);

  Heightfield solid(rcAllocHeightfield());
  requireRecast(solid && rcCreateHeightfield(&ctx, *solid, side, side, &box.min.x, &box.max.x,
                                             s.cellSize, s.cellHeight),
                "allocate a tile's heightfield");
  // Triangles steeper than the slope limit keep RC_NULL_AREA but are still rasterised, so they
  // block the way without being walkable.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, verts.data(), vertCount, tris.data(), triCount,
                          areas.data());
  requireRecast(rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(),
                                     triCount, *solid, walkableClimb),
                "rasterise the triangles");
  // This filter can make spans walkable, such as a kerb within climbing height of the floor. The
  // two after it only take walkability away, so they must follow it to have the last word on
  // ledges and low ceilings.
  rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  requireRecast(chf && rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf),
                "compact the heightfield");
  solid.reset();
  // Erosion also eats inwards from the box's edge. The border is three cells wider than the
  // radius, so that loss stays within cells the layers drop.
  requireRecast(rcErodeWalkableArea(&ctx, walkableRadius(), *chf), "erode the walkable area");
  HeightfieldLayers set(rcAllocHeightfieldLayerSet());
  requireRecast(set && rcBuildHeightfieldLayers(&ctx, *chf, border, walkableHeight, *set),
                "split the tile into layers");

  NavLayerCompressor compressor;
  for (int i = 0; i < set->nlayers; ++i) {
    const rcHeightfieldLayer& layer = set->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    header.ty = tz;
    header.tlayer = i;
    dtVcopy(header.bmin, layer.bmin);
    dtVcopy(header.bmax, layer.bmax);
    // The header stores these as bytes, so a tile's side has to stay within 255 cells.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int size = 0;
    // Detour allocates the buffer and leaves it to the caller; DetourBytes takes it over below.
    if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas,
                                             layer.cons, &data, &size)))
      throw NavBuildError("Detour could not pack a tile layer");
    out.push_back({DetourBytes(data), size});
  }
}

}  // namespace hc
