#pragma once

#include <cstdint>
#include <vector>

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
// renderer scales it.
MeshData buildBox();
MeshData buildCylinder(int segments = 32);
MeshData buildSphere(int segments = 32, int rings = 16);
MeshData buildCapsule(float height, int segments = 32, int rings = 16);

MeshData buildMesh(MeshShape shape, float capsuleHeight = 2.0f);

}  // namespace hc
