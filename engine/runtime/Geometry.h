#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace hc {

// A triangle soup in world space. Physics hands the scene's static walkable
// geometry to the navigation mesh builder in this form.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t triangleCount() const { return indices.size() / 3; }
  void append(const TriangleMesh& other);
};

}  // namespace hc
