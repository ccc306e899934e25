#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/render/SunReach.h"

namespace hc {

// A run of consecutive items of a draw list that share mesh, material and
// what they get of the sun, drawn by one instanced call.
struct DrawBatch {
  MeshKey mesh;
  Material material = Material::Plain;
  SunReach sun = SunReach::Open;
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
// point far back along its rays. The view pass leaves out what the large
// solid boxes in view hide (see OcclusionPicture) and, given `sun`, tells
// each batch what it gets of the sun. The shadow pass leaves out
// see-through items and those that cast no shadow and, given `sun`, those
// the sun cannot reach: their shadow falls where the sun never does, so
// the neighbour walking about indoors leaves the sun's shadow map as it is.
DrawList buildDrawList(const std::vector<DrawItem>& items, const glm::mat4& viewProjection,
                       const glm::vec3& from, DrawPass pass = DrawPass::View,
                       const SunReachTest* sun = nullptr);

// A hash of what the list draws where (meshes and placements, in order), so
// a pass whose result cannot have changed, such as the sun's shadow map
// while nothing moves, need not be drawn again.
std::uint64_t fingerprint(const DrawList& list, const glm::mat4& viewProjection);
std::uint64_t fingerprint(const std::vector<const DrawItem*>& items,
                          const glm::mat4& viewProjection);
// One item's mesh and placement alone.
std::uint64_t fingerprint(const DrawItem& item);

// A large solid box: what occlusion pictures are drawn from.
bool isOccluder(const DrawItem& item);

}  // namespace hc
