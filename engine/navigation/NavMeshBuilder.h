#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavGrid.h"
#include "engine/navigation/NavLinks.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/runtime/Geometry.h"

namespace hc {

class NavMesh;

struct NavBuildResult {
  std::unique_ptr<NavMesh> mesh;  // null when the geometry is bad or has no walkable surface
  std::string error;              // why there is no mesh
  std::string warning;            // what was clamped or left out of a mesh that was built
  NavGrid grid;
};

// Voxelises world-space level geometry (+y up) into a tiled Detour mesh whose
// tiles a tile cache can rebuild around temporary obstacles.
class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(NavMeshSettings settings = {});

  const NavMeshSettings& settings() const { return settings_; }

  // Connection i becomes link i of the mesh.
  NavBuildResult build(const TriangleMesh& geometry,
                       const std::vector<OffMeshConnection>& connections) const;

 private:
  NavMeshSettings settings_;
};

}  // namespace hc
