/*
 * Keeps the table of layer names and searches it in both directions. An empty entry means an
 * unnamed layer, and define keeps names unique.
 */
#include "engine/runtime/Layers.h"

namespace hc {

Layers::Layers() : names_{"Default", "TransparentFX", "Ignore Raycast", "Water", "UI"} {}

// Skipping empty entries makes index("") find nothing instead of the first unnamed layer.
std::optional<int> Layers::index(std::string_view name) const {
  for (int i = 0; i < kCount; ++i)
    if (!names_[i].empty() && names_[i] == name) return i;
  return std::nullopt;
}

const std::string& Layers::name(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < kCount ? names_[layer] : none;
}

std::string Layers::define(int layer, std::string name) {
  if (layer < kFirstGameLayer || layer >= kCount)
    return "layer " + std::to_string(layer) + " is not one of the game's (" +
           std::to_string(kFirstGameLayer) + " to " + std::to_string(kCount - 1) + ")";
  if (name.empty()) return "layer " + std::to_string(layer) + " needs a name";
  // Giving a layer the name it already has passes; "Water" for layer 7 is refused, being layer 3.
  if (const auto taken = index(name); taken && *taken != layer)
    return "the name \"" + name + "\" is layer " + std::to_string(*taken) + " already";
  names_[layer] = std::move(name);
  return "";
}

}  // namespace hc
