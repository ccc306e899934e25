#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshSettings.h"
#include "engine/runtime/Geometry.h"

namespace hc {

class NavMesh;

// A hand-placed connection the walkable surface does not have by itself (a
// jump onto a ledge, a drop from a window). Both ends should rest on walkable
// ground; one whose start is off the mesh is left out.
struct OffMeshConnection {
  glm::vec3 start{0.0f};
  glm::vec3 end{0.0f};
  bool bidirectional = true;
};

// Voxelises world-space level geometry (+y up) into a single-tile Detour mesh.
class NavMeshBuilder {
 public:
  explicit NavMeshBuilder(NavMeshSettings settings = {}) : settings_(settings) {}

  const NavMeshSettings& settings() const { return settings_; }

  // The mesh, or null with the reason in `error` when the geometry is bad or
  // has no walkable surface. Connection i becomes link i of the mesh.
  std::unique_ptr<NavMesh> build(const TriangleMesh& geometry,
                                 const std::vector<OffMeshConnection>& connections,
                                 std::string& error) const;

 private:
  NavMeshSettings settings_;
};

}  // namespace hc
