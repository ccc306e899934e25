#pragma once

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

namespace hc {

// Where a frame is drawn. Multisampled (unless the GL draws in software)
// or kept for screenshots, it is an off-screen framebuffer, resolved into a
// plain one that keeps the last finished frame, so a screenshot reads
// exactly what was shown whatever the swap did to the window's own
// buffers. Otherwise the frame goes straight into the window: on a
// software GL the copy costs as much as shading a tenth of the frame.
class GlFrameTarget {
 public:
  explicit GlFrameTarget(bool keepFrames);
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Binds the drawing framebuffer, reallocating it when the size changed.
  void begin(glm::ivec2 size);
  // Resolves the frame and copies it to the window's framebuffer.
  void finish();
  // RGBA rows of the last finished frame, bottom row first; empty unless
  // frames are kept.
  std::vector<std::uint8_t> readPixels() const;
  bool keepsFrames() const { return keepFrames_; }
  glm::ivec2 size() const { return size_; }

 private:
  bool offScreen() const;
  void allocate(glm::ivec2 size);
  void release();

  GLuint drawFbo_ = 0, resolveFbo_ = 0;
  GLuint drawColor_ = 0, drawDepth_ = 0, resolveColor_ = 0;
  GLint samples_ = 0;
  bool keepFrames_ = false;
  glm::ivec2 size_{0, 0};
};

}  // namespace hc
