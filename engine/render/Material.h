#pragma once

#include <array>

#include "engine/reflect/FieldCodec.h"

namespace hc {

// The surfaces a mesh can wear, named in scene files by a MeshRenderer's
// `material`. Each is a texture made when the renderer starts (see
// MaterialImage.h), tinted by the renderer's colour; "plain" is the colour alone.
enum class Material { Plain, Wood, Tiles, Wallpaper, Brick, Grass, Fabric, Plaster };

inline constexpr int kMaterialCount = 8;

template <>
struct EnumNames<Material> {
  static constexpr std::array<const char*, kMaterialCount> names{
      "plain", "wood", "tiles", "wallpaper", "brick", "grass", "fabric", "plaster"};
};

}  // namespace hc
