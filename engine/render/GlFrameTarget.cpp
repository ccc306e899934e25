/*
 * Draws each frame off-screen or straight into the window, as offScreen() decides from the sample
 * count and keepFrames_. begin() binds the target and rebuilds its buffers when the size changes;
 * finish() resolves the samples and copies the result to framebuffer 0. readPixels() reads the
 * resolved buffer, so it belongs after finish() and before the next begin().
 */
#include "engine/render/GlFrameTarget.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/render/GlDriver.h"

namespace hc {
namespace {

GLuint makeRenderbuffer(GLint samples, GLenum format, glm::ivec2 size) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  return id;
}

void blit(GLuint from, GLuint to, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

GlFrameTarget::GlFrameTarget(bool keepFrames) : keepFrames_(keepFrames) {
  glGetIntegerv(GL_MAX_SAMPLES, &samples_);
  // At most 4 samples, or fewer where the driver's limit is lower. 0 means plain storage and,
  // unless frames are kept, no off-screen buffers at all.
  samples_ = softwareRasterizer() ? 0 : std::clamp(samples_, 0, 4);
}

GlFrameTarget::~GlFrameTarget() {
  release();
}

void GlFrameTarget::begin(glm::ivec2 size) {
  // A side of 0 is raised to 1, since a framebuffer with a zero-sized attachment is incomplete.
  size = glm::max(size, glm::ivec2(1));
  if (!offScreen()) {
    size_ = size;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  if (size != size_) allocate(size);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
}

void GlFrameTarget::finish() {
  if (!offScreen()) return;
  // Resolving comes first, so that the copy to the window starts from single samples and the
  // resolved frame remains for readPixels().
  if (drawFbo_ != resolveFbo_) blit(drawFbo_, resolveFbo_, size_);
  blit(resolveFbo_, 0, size_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlFrameTarget::offScreen() const {
  return samples_ > 0 || keepFrames_;
}

std::vector<std::uint8_t> GlFrameTarget::readPixels() const {
  // No resolve buffer exists until begin() has run with off-screen drawing on.
  if (!resolveFbo_) return {};
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return pixels;
}

// Without multisampling the frame is drawn straight into the kept buffer,
// saving a full-frame copy.
void GlFrameTarget::allocate(glm::ivec2 size) {
  release();
  size_ = size;
  resolveColor_ = makeRenderbuffer(0, GL_RGBA8, size);
  glGenFramebuffers(1, &resolveFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
  drawFbo_ = resolveFbo_;
  if (samples_ > 0) {
    drawColor_ = makeRenderbuffer(samples_, GL_RGBA8, size);
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
  }
  // Depth needs the same sample count as the colour buffer, or the framebuffer is incomplete. It
  // is attached to the framebuffer bound last, which is the one drawn into.
  drawDepth_ = makeRenderbuffer(samples_, GL_DEPTH24_STENCIL8, size);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            drawDepth_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::release() {
  // Without multisampling both members name one framebuffer, so the second entry becomes 0. GL
  // ignores zeros when deleting, which also makes the first call, before anything is allocated,
  // harmless.
  const GLuint fbos[] = {resolveFbo_, drawFbo_ != resolveFbo_ ? drawFbo_ : 0u};
  const GLuint rbos[] = {drawColor_, drawDepth_, resolveColor_};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(3, rbos);
  drawFbo_ = resolveFbo_ = drawColor_ = drawDepth_ = resolveColor_ = 0;
  size_ = {0, 0};
}

}  // namespace hc
