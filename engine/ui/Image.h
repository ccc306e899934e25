#pragma once

#include <string>

#include "engine/ui/UIElement.h"

namespace hc {

class TypeRegistry;

// A coloured rectangle, optionally showing a sprite by name.
class Image : public UIElement {
 public:
  static void registerType(TypeRegistry& r);

  std::string sprite;
  void setSprite(std::string name) { sprite = std::move(name); }
};

}  // namespace hc
