#pragma once

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

namespace hc {

// An off-screen framebuffer the frame is drawn into, multisampled unless
// the GL draws in software. It is resolved into a plain one that keeps the
// last finished frame, so a screenshot reads exactly what was shown,
// whatever the swap did to the window's own buffers.
class GlFrameTarget {
 public:
  GlFrameTarget();
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Binds the drawing framebuffer, reallocating it when the size changed.
  void begin(glm::ivec2 size);
  // Resolves the frame and copies it to the window's framebuffer.
  void finish();
  // RGBA rows of the last finished frame, bottom row first.
  std::vector<std::uint8_t> readPixels() const;
  glm::ivec2 size() const { return size_; }

 private:
  void allocate(glm::ivec2 size);
  void release();

  GLuint drawFbo_ = 0, resolveFbo_ = 0;
  GLuint drawColor_ = 0, drawDepth_ = 0, resolveColor_ = 0;
  GLint samples_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace hc
