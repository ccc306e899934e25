/*
 * Turns level triangles into a finished navigation mesh: it checks the indices, fits the grid,
 * rasterizes the tile layers and hands them to a NavMesh. Each stage relies on the one before, and
 * a NavBuildError from any of them ends up as text in the result.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTileRasterizer.h"
#include "engine/navigation/RecastHandles.h"

namespace hc {
namespace {

// Detour addresses tile layers with at most this many bits of a polygon ref,
// leaving room for the polygons of each.
constexpr int kMaxLayerCount = 1 << 14;
constexpr int kLargestLayerSide = 255;  // a tile cache layer stores its size in a byte

// Must run first, because the later stages look up vertices through these indices.
void checkIndices(const TriangleMesh& geometry) {
  if (geometry.triangleCount() == 0 || geometry.indices.size() % 3 != 0)
    throw NavBuildError("the geometry has no whole triangles");
  for (std::uint32_t i : geometry.indices)
    if (i >= geometry.vertices.size()) throw NavBuildError("a triangle index is past the vertices");
}

}  // namespace

NavMeshBuilder::NavMeshBuilder(NavMeshSettings settings) : settings_(settings) {
  // A layer also holds a border on both sides of its tile. Radius 0.5 with cells of 0.2 gives 3 +
  // 3 = 6 border cells, so a tile may have at most 255 - 12 = 243.
  const int border = static_cast<int>(std::ceil(settings_.agentRadius / settings_.cellSize)) + 3;
  settings_.tileSize = std::clamp(settings_.tileSize, 8, kLargestLayerSide - 2 * border);
  // The grid window must hold at least one whole tile.
  settings_.maxGridCells = std::max(settings_.maxGridCells, settings_.tileSize);
}

NavBuildResult NavMeshBuilder::build(const TriangleMesh& geometry,
                                     const std::vector<OffMeshConnection>& connections) const {
  NavBuildResult result;
  try {
    checkIndices(geometry);
    result.grid = NavGrid::fit(geometry, settings_, result.warning);
    if (result.grid.tilesX == 0) throw NavBuildError("the geometry has no finite triangles");
    std::vector<NavTileLayer> layers =
        NavTileRasterizer(settings_, result.grid).rasterize(geometry);
    if (layers.empty()) throw NavBuildError("the geometry has no walkable surface");
    if (layers.size() > static_cast<std::size_t>(kMaxLayerCount))
      throw NavBuildError("the geometry makes more tile layers than Detour can address");
    auto mesh = std::make_unique<NavMesh>(settings_, result.grid.min,
                                          static_cast<int>(layers.size()), connections);
    if (!mesh->addLayers(std::move(layers)))
      throw NavBuildError("Detour could not build the tiles");
    // Layers can exist and still yield no polygons, so this is checked again after building.
    if (mesh->polygonCount() == 0) throw NavBuildError("the geometry has no walkable surface");
    // Set last, so a failed build leaves no mesh, while the grid and warning found so far remain
    // in the result.
    result.mesh = std::move(mesh);
  } catch (const NavBuildError& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace hc
