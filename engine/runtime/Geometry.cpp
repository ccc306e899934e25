/*
 * Joins meshes by copying vertices and shifting the copied indices.
 */
#include "engine/runtime/Geometry.h"

namespace hc {

void TriangleMesh::append(const TriangleMesh& other) {
  // Taken before the insert: with 4 vertices present, incoming index 2 becomes 6.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  indices.reserve(indices.size() + other.indices.size());
  for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace hc
