#pragma once

#include <GLES3/gl3.h>

namespace hc {

// The sun's depth from above, a depth texture with comparison on so that one
// filtered lookup gives a soft-edged shadow test; unfiltered, one tap with a
// hard edge, which a software GL samples several times faster. Needs a
// current GL context.
class GlShadowMap {
 public:
  GlShadowMap(int size, bool filtered);
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  int size() const { return size_; }
  // Binds the depth target for the caster pass and clears it.
  void begin() const;
  void bind(GLenum unit) const;

 private:
  int size_;
  GLuint texture_ = 0, fbo_ = 0;
};

}  // namespace hc
