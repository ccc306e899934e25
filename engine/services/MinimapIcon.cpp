/*
 * Ties an icon's place in the world's minimap service to its component being enabled, and does
 * nothing when the world has no such service.
 */
#include "engine/services/MinimapIcon.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"
#include "engine/services/Minimap.h"

namespace hc {

Minimap* MinimapIcon::minimap() const {
  return world().service<Minimap>();
}

void MinimapIcon::OnEnable() {
  if (Minimap* map = minimap()) map->Add(*this);
}

void MinimapIcon::OnDisable() {
  RemoveIcon();
}

// Calling this twice is harmless, as when OnDisable follows an explicit removal: the second call
// finds no entry.
void MinimapIcon::RemoveIcon() {
  if (Minimap* map = minimap()) map->Remove(*this);
}

bool MinimapIcon::shown() const {
  const Minimap* map = minimap();
  return map && map->shows(*this);
}

void MinimapIcon::registerType(TypeRegistry& r) {
  r.add<MinimapIcon>("MinimapIcon")
      .field("icon", &MinimapIcon::icon)
      .field("color", &MinimapIcon::color)
      .readOnly("shown", &MinimapIcon::shown)
      .method("RemoveIcon", &MinimapIcon::RemoveIcon);
}

}  // namespace hc
