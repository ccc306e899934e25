#pragma once

#include <string>

#include "engine/reflect/Binding.h"
#include "engine/ui/UIElement.h"

namespace hc {

class TypeRegistry;

// A button runs its bindings when pressed. Switched off, or on an object that
// is not active in the scene, it ignores presses.
class Button : public UIElement {
 public:
  static void registerType(TypeRegistry& r);

  std::string label;
  Bindings onClick;

  bool interactable() const { return isActiveAndEnabled(); }
  // Returns whether the press was taken.
  bool Press();
};

}  // namespace hc
