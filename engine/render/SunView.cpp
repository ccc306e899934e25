#include "engine/render/SunView.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace hc {
namespace {

constexpr float kDepthReach = 4.0f;  // casters up to this many radii up-sun still count

// On a grid of a quarter radius, so that the sun's view holds still (and its
// map can be kept) while the eye moves a little.
glm::vec3 focusOf(const glm::vec3& eye, const glm::vec3& viewForward, float radius) {
  const float step = radius * 0.25f;
  return glm::round((eye + viewForward * (radius * 0.5f)) / step) * step;
}

}  // namespace

glm::vec3 sunOrigin(const glm::vec3& sunDirection, const glm::vec3& eye, float radius) {
  return eye - glm::normalize(sunDirection) * (radius * kDepthReach);
}

glm::mat4 sunViewProjection(const glm::vec3& sunDirection, const glm::vec3& eye,
                            const glm::vec3& viewForward, float radius, int mapSize) {
  const glm::vec3 rays = glm::normalize(sunDirection);
  const glm::vec3 up = std::abs(rays.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::vec3 focus = focusOf(eye, viewForward, radius);
  const glm::mat4 view = glm::lookAt(focus - rays * (radius * kDepthReach), focus, up);
  const glm::mat4 projection =
      glm::ortho(-radius, radius, -radius, radius, 0.0f, radius * (kDepthReach + 1.0f));
  glm::mat4 viewProjection = projection * view;
  // Move by less than a texel so that the world origin falls on a texel corner.
  const glm::vec4 origin = viewProjection * glm::vec4(0, 0, 0, 1);
  const float texels = static_cast<float>(mapSize) * 0.5f;
  const glm::vec2 shift =
      (glm::round(glm::vec2(origin) * texels) - glm::vec2(origin) * texels) / texels;
  viewProjection = glm::translate(glm::mat4(1.0f), glm::vec3(shift, 0.0f)) * viewProjection;
  return viewProjection;
}

}  // namespace hc
