#include "engine/ui/Button.h"

namespace hc {

bool Button::Press() {
  if (!interactable()) return false;
  // Copy first: a handler may reload the scene or change this button's bindings.
  const Bindings bindings = onClick;
  Invoke(bindings);
  return true;
}

}  // namespace hc
