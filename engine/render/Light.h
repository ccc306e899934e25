#pragma once

#include <array>

#include <glm/vec4.hpp>

#include "engine/reflect/FieldCodec.h"
#include "engine/runtime/Component.h"

namespace hc {

class TypeRegistry;

enum class LightType { Directional, Point, Spot };

template <>
struct EnumNames<LightType> {
  static constexpr std::array<const char*, 3> names{"directional", "point", "spot"};
};

// A light at its object's placement. Directional and spot lights shine along
// the object's forward (-z); point and spot lights fade out at `range`. The
// sun (the first directional light) casts shadows unless `shadows` is off.
// A lamp or a torch is switched by activating its object.
class Light : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  LightType type = LightType::Directional;
  glm::vec4 color{1.0f, 0.97f, 0.9f, 1.0f};
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 45.0f;  // full cone, degrees
  bool shadows = true;
};

}  // namespace hc
