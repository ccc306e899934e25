#pragma once

#include <string>

#include "engine/ui/UIElement.h"

namespace hc {

class TypeRegistry;

// A framed box of the UI (a dialogue, the briefing, a result): drawn by the
// theme with soft corners, a frame and a shadow, and with a title strip
// across its top when it has a title. `color` tints it; its alpha is how
// much of the game shows through. Its children are drawn over it.
class Panel : public UIElement {
 public:
  static void registerType(TypeRegistry& r);

  std::string title;
};

}  // namespace hc
