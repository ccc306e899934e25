/*
 * Registers the target and its wording, with no UIElement base because the component is a plain
 * Behaviour.
 */
#include "engine/ui/TextOnEnable.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void TextOnEnable::registerType(TypeRegistry& r) {
  r.add<TextOnEnable>("TextOnEnable")
      .field("target", &TextOnEnable::target)
      .field("text", &TextOnEnable::text);
}

}  // namespace hc
