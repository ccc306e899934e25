/*
 * Works out the box and tile counts of a navigation grid, keeping it bounded when some geometry
 * lies far away. fit skips triangles with non-finite corners, boxes the rest, cuts each axis that
 * is too long to a window near the median triangle centre, and then counts tiles. What was dropped
 * or cut is recorded in the grid and told in the warning.
 */
#include "engine/navigation/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/common.hpp>

namespace hc {
namespace {

// Keeps [lo, hi] on one axis, or, when longer than `limit`, the `limit` long
// window around `centre` that stays inside it.
bool clampAxis(float& lo, float& hi, float centre, float limit) {
  if (hi - lo <= limit) return false;
  // For 0..100 with centre 90 and limit 40, the start of 70 is clamped to 60, giving 60..100. The
  // early return ensures lo <= hi - limit, which std::clamp requires.
  const float start = std::clamp(centre - 0.5f * limit, lo, hi - limit);
  lo = start;
  hi = start + limit;
  return true;
}

}  // namespace

bool finitePoint(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool finiteTriangle(const TriangleMesh& geometry, std::size_t t) {
  for (std::size_t k = 0; k < 3; ++k)
    if (!finitePoint(geometry.vertices[geometry.indices[t * 3 + k]])) return false;
  return true;
}

NavGrid NavGrid::fit(const TriangleMesh& geometry, const NavMeshSettings& s, std::string& warning) {
  NavGrid grid;
  // The box starts inside out so that the first vertex sets both ends; lowest() is used because
  // min() is the smallest positive float.
  grid.min = glm::vec3(std::numeric_limits<float>::max());
  grid.max = glm::vec3(std::numeric_limits<float>::lowest());
  std::vector<glm::vec3> centres;
  centres.reserve(geometry.triangleCount());
  for (std::size_t t = 0; t < geometry.triangleCount(); ++t) {
    if (!finiteTriangle(geometry, t)) {
      ++grid.droppedTriangles;
      continue;
    }
    glm::vec3 centre(0.0f);
    for (std::size_t k = 0; k < 3; ++k) {
      const glm::vec3& v = geometry.vertices[geometry.indices[t * 3 + k]];
      grid.min = glm::min(grid.min, v);
      grid.max = glm::max(grid.max, v);
      // Dividing before adding keeps the sum from overflowing with huge coordinates.
      centre += v / 3.0f;
    }
    centres.push_back(centre);
  }
  // The median below needs at least one centre to point at.
  if (centres.empty()) return grid;

  // The median triangle is where the level is, whatever lies far out.
  glm::vec3 median;
  // Each axis is taken separately; nth_element reorders the centres, but the set stays the same.
  // For x values 1, 2, 3, 4 and 9000 the median is 3, while the mean would be 1802.
  for (int axis = 0; axis < 3; ++axis) {
    auto mid = centres.begin() + static_cast<std::ptrdiff_t>(centres.size() / 2);
    std::nth_element(centres.begin(), mid, centres.end(),
                     [axis](const glm::vec3& a, const glm::vec3& b) { return a[axis] < b[axis]; });
    median[axis] = (*mid)[axis];
  }
  const float across = static_cast<float>(s.maxGridCells) * s.cellSize;
  const float up = static_cast<float>(s.maxGridCells) * s.cellHeight;
  // The |= always calls clampAxis, whereas || would skip the remaining axes after the first cut.
  grid.clamped |= clampAxis(grid.min.x, grid.max.x, median.x, across);
  grid.clamped |= clampAxis(grid.min.z, grid.max.z, median.z, across);
  grid.clamped |= clampAxis(grid.min.y, grid.max.y, median.y, up);

  const float tile = grid.tileWidth(s);
  // Part of a tile counts as a whole one, and a box with no width still gets one.
  grid.tilesX = std::max(1, static_cast<int>(std::ceil((grid.max.x - grid.min.x) / tile)));
  grid.tilesZ = std::max(1, static_cast<int>(std::ceil((grid.max.z - grid.min.z) / tile)));

  if (grid.clamped)
    warning = "the level geometry spans more than " + std::to_string(s.maxGridCells) +
              " cells; only the part around most of it is walkable";
  if (grid.droppedTriangles > 0)
    warning += (warning.empty() ? "" : "; ") + std::to_string(grid.droppedTriangles) +
               " triangles with coordinates that are not numbers are left out";
  return grid;
}

long long NavGrid::cellCount(const NavMeshSettings& s) const {
  // Widening comes before multiplying: 1000 by 1000 tiles of 64 by 64 cells is 4,096,000,000, too
  // many for a 32-bit int.
  const long long side = s.tileSize;
  return static_cast<long long>(tilesX) * tilesZ * side * side;
}

}  // namespace hc
