#include "engine/ui/UIElement.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void UIElement::registerType(TypeRegistry& r) {
  // Registered for the fields every element shares; its kinds take them over.
  r.add<UIElement>("UIElement").field("rect", &UIElement::rect).field("color", &UIElement::color);
}

}  // namespace hc
