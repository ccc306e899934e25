#pragma once

#include <glm/vec2.hpp>

namespace hc {

class World;

// Draws the 3D scene of a world into the current target of `viewport` pixels.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(const World& world, glm::ivec2 viewport) = 0;
};

// For headless runs: draws nothing and needs no window.
class NullRenderer final : public Renderer {
 public:
  void render(const World&, glm::ivec2) override {}
};

}  // namespace hc
