#pragma once

#include <array>

#include <GLES3/gl3.h>

#include "engine/render/Material.h"

namespace hc {

// Every material's texture, made once at start-up: one mipmapped 2D texture
// each, repeating. (Mesa's software GL samples a plain 2D texture about four
// times faster than a layer of a texture array, and batches are drawn one
// material at a time anyway.) The texels keep their sRGB values; the shader
// decodes them after filtering, which costs a software GL far less than
// decoding every texel it filters. Needs a current GL context from
// construction to destruction.
class GlMaterials {
 public:
  static constexpr int kSize = 256;  // pixels a side, one metre

  GlMaterials();
  ~GlMaterials();
  GlMaterials(const GlMaterials&) = delete;
  GlMaterials& operator=(const GlMaterials&) = delete;

  void bind(Material material, GLenum unit) const;

 private:
  std::array<GLuint, kMaterialCount> textures_{};
};

}  // namespace hc
