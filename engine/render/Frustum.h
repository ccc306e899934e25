#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace hc {

// The six planes of a view-projection's clip volume, normals inward, for
// throwing away what a view or the sun's shadow cannot show.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);

  // Whether a box, given by its placement (the columns scale and turn a
  // centred box of `halfExtent`), reaches into the volume. Conservative
  // near the corners, exact against each plane.
  bool touches(const glm::mat4& model, const glm::vec3& halfExtent) const;

 private:
  std::array<glm::vec4, 6> planes_;
};

}  // namespace hc
