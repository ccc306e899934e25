#include "engine/runtime/Layers.h"

#include <array>

namespace hc {
namespace {
std::array<std::string, Layers::kCount>& table() {
  static std::array<std::string, Layers::kCount> names = {
      "Default", "TransparentFX", "Ignore Raycast", "Water", "UI",
      "Player",  "Enemy",         "Trigger",        "Item"};
  return names;
}
}  // namespace

std::optional<int> Layers::index(std::string_view name) {
  const auto& names = table();
  for (int i = 0; i < kCount; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return std::nullopt;
}

const std::string& Layers::name(int layer) {
  static const std::string none;
  return layer >= 0 && layer < kCount ? table()[layer] : none;
}

void Layers::define(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) table()[layer] = std::move(name);
}

}  // namespace hc
