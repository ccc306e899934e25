/*
 * Registers the sprite name on top of the fields UIElement shares.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void Image::registerType(TypeRegistry& r) {
  r.add<Image>("Image").base<UIElement>(r).field("sprite", &Image::sprite);
}

}  // namespace hc
