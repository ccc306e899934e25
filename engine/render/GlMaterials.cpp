#include "engine/render/GlMaterials.h"

#include "engine/render/MaterialImage.h"

namespace hc {

GlMaterials::GlMaterials() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 9, GL_RGBA8, kSize, kSize, kMaterialCount);
  for (int layer = 0; layer < kMaterialCount; ++layer) {
    const MaterialImage image = makeMaterialImage(static_cast<Material>(layer), kSize);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSize, kSize, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.rgba.data());
  }
  glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
  // Nearest between mip levels: on a software GL a second level per pixel costs more than it shows.
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

GlMaterials::~GlMaterials() {
  glDeleteTextures(1, &texture_);
}

void GlMaterials::bind(GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
}

}  // namespace hc
