#pragma once

#include <vector>

#include "engine/navigation/NavGrid.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/RecastHandles.h"
#include "engine/runtime/Geometry.h"

namespace hc {

// One storey of one tile as the tile cache stores it.
struct NavTileLayer {
  DetourBytes data;
  int size = 0;
};

// Voxelises level geometry tile by tile into the walkable layers the tile
// cache turns into navmesh tiles (again, whenever an obstacle changes).
class NavTileRasterizer {
 public:
  NavTileRasterizer(const NavMeshSettings& settings, const NavGrid& grid);

  // Throws NavBuildError when Recast fails.
  std::vector<NavTileLayer> rasterize(const TriangleMesh& geometry) const;

  int borderCells() const { return walkableRadius() + 3; }

 private:
  struct TileBox {
    glm::vec3 min, max;
  };
  int walkableRadius() const;
  TileBox tileBox(int tx, int tz) const;  // with the border
  std::vector<std::vector<int>> bucketTriangles(const TriangleMesh& geometry) const;
  void rasterizeTile(rcContext& ctx, int tx, int tz, const std::vector<float>& verts,
                     const std::vector<int>& triangles, const std::vector<int>& indices,
                     std::vector<NavTileLayer>& out) const;

  NavMeshSettings settings_;
  NavGrid grid_;
};

}  // namespace hc
