/*
 * Places the buttons and decides by position what a touch starts, all in screen heights.
 */
#include "engine/input/TouchLayout.h"

#include <glm/geometric.hpp>

namespace hc {

glm::vec2 TouchLayout::buttonCentre(std::size_t i) const {
  // At an aspect of 16:9 the fire button's centre is (1.78 - 0.17, 1 - 0.23), about (1.61, 0.77).
  return {aspect - kButtons[i].fromCorner.x, 1.0f - kButtons[i].fromCorner.y};
}

bool TouchLayout::onButton(std::size_t i, glm::vec2 units, float reachFactor) const {
  return glm::distance(units, buttonCentre(i)) <= kButtons[i].radius * reachFactor;
}

TouchLayout::Hit TouchLayout::hitAt(glm::vec2 units) const {
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    if (onButton(i, units)) return {Zone::Button, i};
  const bool right = units.x >= aspect * 0.5f;
  if (right) return {Zone::Look};
  if (units.y >= 0.5f) return {Zone::Stick};
  return {};
}

}  // namespace hc
