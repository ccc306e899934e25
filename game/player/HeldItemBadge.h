#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace hc {

class Image;
class MeshRenderer;
class Text;
class TypeRegistry;

// The HUD's badge of the item in the player's hands: a swatch in the item's
// colour (the first part of its model) and its name, shown while a hand
// object is out and hidden while the hands are empty.
class HeldItemBadge : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> hands;
  Handle<GameObject> badge;  // switched on and off with the held item
  Handle<Image> swatch;
  Handle<Text> label;

  void Update() override;

  // "WaterGun" reads "Water Gun".
  static std::string spokenName(const std::string& templateName);

 private:
  GameObject* heldItem() const;
};

}  // namespace hc
