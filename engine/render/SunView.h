#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace hc {

// The sun's view of the part of the scene the eye sees best: an orthographic
// box `radius` metres each way around a point a little ahead of the eye,
// looking along the sun's rays. The point keeps to a grid of a quarter
// radius and the view to whole shadow-map texels, so that the shadows hold
// still while the eye moves and the map need not be redrawn for every step.
glm::mat4 sunViewProjection(const glm::vec3& sunDirection, const glm::vec3& eye,
                            const glm::vec3& viewForward, float radius, int mapSize);

// Where distances to the sun's casters are measured from: far back along its rays.
glm::vec3 sunOrigin(const glm::vec3& sunDirection, const glm::vec3& eye, float radius);

}  // namespace hc
