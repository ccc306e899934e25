#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/runtime/Component.h"

namespace hc {

class Minimap;
class TypeRegistry;

// Puts its object on the minimap overlay: an icon at the object's place,
// shown while the component is live. RemoveIcon takes it off at once, before
// the object itself goes (a touched checkpoint, a taken item).
class MinimapIcon : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::string icon = "item";  // what the icon shows
  glm::vec4 color{1.0f, 0.85f, 0.2f, 1.0f};

  void OnEnable() override;
  void OnDisable() override;

  void RemoveIcon();
  bool shown() const;

 private:
  Minimap* minimap() const;
};

}  // namespace hc
