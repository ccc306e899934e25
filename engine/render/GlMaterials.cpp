#include "engine/render/GlMaterials.h"

#include "engine/render/MaterialImage.h"

namespace hc {

namespace {

// How far a material's texels may stray from their mean (see
// MaterialImage::spread) and still be drawn by the mean alone.
constexpr float kEvenEnoughOnSoftwareGl = 0.1f;

}  // namespace

GlMaterials::GlMaterials(bool softwareGl) {
  const float evenEnough = softwareGl ? kEvenEnoughOnSoftwareGl : 0.0f;
  glGenTextures(kMaterialCount, textures_.data());
  for (int m = 0; m < kMaterialCount; ++m) {
    const MaterialImage image = makeMaterialImage(static_cast<Material>(m), kSize);
    sampled_[static_cast<std::size_t>(m)] = image.spread() > evenEnough;
    tint_[static_cast<std::size_t>(m)] = image.meanLinear();
    glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(m)]);
    glTexStorage2D(GL_TEXTURE_2D, 9, GL_RGBA8, kSize, kSize);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Nearest between mip levels: on a software GL a second level per pixel costs more than it
    // shows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

GlMaterials::~GlMaterials() {
  glDeleteTextures(kMaterialCount, textures_.data());
}

void GlMaterials::bind(Material material, GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(material)]);
}

}  // namespace hc
