#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Material.h"

namespace hc {

// A material's texture, made from numbers alone: `size` × `size` RGBA
// pixels in sRGB, top row first, covering one metre by one metre and
// wrapping without a seam. The same material and size give the same pixels
// on every run.
struct MaterialImage {
  int size = 0;
  std::vector<std::uint8_t> rgba;
  glm::vec3 at(int x, int y) const;  // 0..1 per channel
  // The mean colour in linear terms (each texel decoded by squaring, as the
  // scene shader does).
  glm::vec3 meanLinear() const;
  // How far the brightest or darkest texel strays from the mean, as a share
  // of the mean's brightness: 0 for an even colour.
  float spread() const;
};

// `size` is a power of two from 16 (the patterns are laid out in sixteenths).
MaterialImage makeMaterialImage(Material material, int size);

}  // namespace hc
