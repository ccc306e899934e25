#include "engine/ui/Button.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

bool Button::Press() {
  if (!interactable()) return false;
  // Copy first: a handler may reload the scene or change this button's bindings.
  const Bindings bindings = onClick;
  Invoke(bindings);
  return true;
}

void Button::registerType(TypeRegistry& r) {
  r.add<Button>("Button")
      .base<UIElement>(r)
      .field("label", &Button::label)
      .field("onClick", &Button::onClick);
}

}  // namespace hc
