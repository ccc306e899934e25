#pragma once

#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"

namespace hc {

class TypeRegistry;

// Base of the retained UI model. A panel is an object with an Image; its
// children are drawn over it. `rect` is [x, y, width, height] as fractions of
// the screen, from the top-left corner.
class UIElement : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

 protected:
  UIElement() = default;  // scenes add its kinds, never a bare element
};

}  // namespace hc
