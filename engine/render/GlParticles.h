#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/GlDialect.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderFrame.h"

namespace hc {

// Draws a frame's particles as camera-facing squares, far to near, blended
// over what is already drawn and without writing depth. Needs a current GL
// context from construction to destruction.
class GlParticles {
 public:
  explicit GlParticles(GlDialect dialect);
  ~GlParticles();
  GlParticles(const GlParticles&) = delete;
  GlParticles& operator=(const GlParticles&) = delete;

  void draw(const RenderFrame& frame);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 corner;
    glm::vec4 color;
  };
  void buildQuads(const RenderFrame& frame);
  void growIndices(std::size_t quads);

  GlProgram program_;
  GLint viewProjection_ = -1;
  GLuint vao_ = 0;
  GLuint buffers_[2] = {0, 0};
  std::vector<Vertex> vertices_;  // kept between frames to save allocations
  std::vector<std::uint32_t> order_;
  std::size_t indexedQuads_ = 0;
};

}  // namespace hc
