#pragma once

#include <cstdint>
#include <vector>

#include <glm/ext/vector_int3.hpp>
#include <glm/vec3.hpp>

#include "engine/render/MeshRenderer.h"

namespace hc {

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
};

// An indexed triangle list, counter-clockwise seen from outside.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Unit primitives centred on the origin: a cube of side 1, a cylinder and a
// sphere of diameter 1 (the cylinder 1 high). The capsule has diameter 1 and
// the given total height (at least 1), so its caps stay round when the
// renderer scales it. A box's faces can be split into a grid of `cells`
// along x, y and z, so that light worked out at the corners of each square
// follows a lamp's pool across a large wall or floor.
MeshData buildBox(glm::ivec3 cells = glm::ivec3(1));
MeshData buildCylinder(int segments = 32);
MeshData buildSphere(int segments = 32, int rings = 16);
MeshData buildCapsule(float height, int segments = 32, int rings = 16);

}  // namespace hc
