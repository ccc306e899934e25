#pragma once

#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/reflect/FieldCodec.h"
#include "engine/render/Material.h"
#include "engine/runtime/Component.h"

namespace hc {

class TypeRegistry;

enum class MeshShape { Box, Cylinder, Sphere, Capsule };

template <>
struct EnumNames<MeshShape> {
  static constexpr std::array<const char*, 4> names{"box", "cylinder", "sphere", "capsule"};
};

// A primitive at its object's placement, of `color` over its `material`
// ("plain": the colour alone). `size` is the box's extents, or diameter /
// height / diameter for the round shapes. Switched off, it is not drawn.
// `castShadows` off leaves it out of the sun's shadow map: a floor that
// nothing lies beneath need not cast, and on a software GL that saves
// filling the map with it every frame.
class MeshRenderer : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  MeshShape shape = MeshShape::Box;
  glm::vec3 size{1.0f};
  glm::vec4 color{0.8f, 0.8f, 0.8f, 1.0f};
  Material material = Material::Plain;
  bool castShadows = true;
};

}  // namespace hc
