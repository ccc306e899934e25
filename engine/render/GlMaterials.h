#pragma once

#include <GLES3/gl3.h>

namespace hc {

// Every material's texture as one layer of a mipmapped texture array,
// layer n for Material value n. The texels keep their sRGB values; the
// shader decodes them after filtering, which costs a software GL far less
// than decoding every texel it filters. Made once at start-up; needs a current GL
// context from construction to destruction.
class GlMaterials {
 public:
  static constexpr int kSize = 256;  // pixels a side, one metre

  GlMaterials();
  ~GlMaterials();
  GlMaterials(const GlMaterials&) = delete;
  GlMaterials& operator=(const GlMaterials&) = delete;

  void bind(GLenum unit) const;

 private:
  GLuint texture_ = 0;
};

}  // namespace hc
