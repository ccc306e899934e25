/*
 * Registers the title, the one field a panel adds to UIElement's.
 */
#include "engine/ui/Panel.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Panel::registerType(TypeRegistry& r) {
  r.add<Panel>("Panel").base<UIElement>(r).field("title", &Panel::title);
}

}  // namespace hc
