/*
 * Registers the wording, size and centring of a text on top of UIElement's shared fields.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Text::registerType(TypeRegistry& r) {
  r.add<Text>("Text")
      .base<UIElement>(r)
      .field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("centered", &Text::centered);
}

}  // namespace hc
