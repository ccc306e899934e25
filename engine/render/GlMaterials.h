#pragma once

#include <array>

#include <GLES3/gl3.h>
#include <glm/vec3.hpp>

#include "engine/render/Material.h"

namespace hc {

// Every material's texture, made once at start-up: one mipmapped 2D texture
// each, repeating. (Mesa's software GL samples a plain 2D texture about four
// times faster than a layer of a texture array, and batches are drawn one
// material at a time anyway.) The texels keep their sRGB values; the shader
// decodes them after filtering, which costs a software GL far less than
// decoding every texel it filters. A material whose texels stray little
// from their mean is drawn by that mean colour without its texture: exactly
// even ones (plain) always, faint ones (plaster) on a software GL, where a
// texture lookup is a third of what a pixel costs. Needs a current GL
// context from construction to destruction.
class GlMaterials {
 public:
  static constexpr int kSize = 256;  // pixels a side, one metre

  explicit GlMaterials(bool softwareGl);
  ~GlMaterials();
  GlMaterials(const GlMaterials&) = delete;
  GlMaterials& operator=(const GlMaterials&) = delete;

  bool sampled(Material material) const { return sampled_[index(material)]; }
  // The linear colour an unsampled material multiplies its item's by.
  const glm::vec3& tint(Material material) const { return tint_[index(material)]; }
  void bind(Material material, GLenum unit) const;

 private:
  static std::size_t index(Material m) { return static_cast<std::size_t>(m); }

  std::array<GLuint, kMaterialCount> textures_{};
  std::array<bool, kMaterialCount> sampled_{};
  std::array<glm::vec3, kMaterialCount> tint_{};
};

}  // namespace hc
