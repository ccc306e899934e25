#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/RenderFrame.h"

namespace hc {

// A run of consecutive items of a draw list that share mesh and material,
// drawn by one instanced call.
struct DrawBatch {
  MeshKey mesh;
  Material material = Material::Plain;
  std::size_t first = 0;
  std::size_t count = 0;
};

// What one view draws and in which order, made without GL. Items outside
// the view volume are left out. Opaque items come first, front to back so
// that hidden pixels fail the depth test before they are shaded: grouped by
// mesh and material, each group in the order of its nearest item, its items
// near to far. See-through items follow far to near, one a batch, so each
// blends over what lies behind it.
struct DrawList {
  std::vector<const DrawItem*> items;
  std::vector<DrawBatch> batches;
  std::size_t firstClearBatch = 0;
};

enum class DrawPass { View, Shadow };

// `from` is where distances are measured from: the eye, or for the sun a
// point far back along its rays. The shadow pass leaves out see-through
// items and those that cast no shadow.
DrawList buildDrawList(const std::vector<DrawItem>& items, const glm::mat4& viewProjection,
                       const glm::vec3& from, DrawPass pass = DrawPass::View);

// A hash of what the list draws where (meshes and placements, in order), so
// a pass whose result cannot have changed, such as the sun's shadow map
// while nothing moves, need not be drawn again.
std::uint64_t fingerprint(const DrawList& list, const glm::mat4& viewProjection);

}  // namespace hc
