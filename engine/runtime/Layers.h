#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hc {

// The 32 object layers by name. Physics filters collisions and rays by layer.
// The first five are always there; a project may name the others.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;

  static std::optional<int> index(std::string_view name);
  static const std::string& name(int layer);
  static void define(int layer, std::string name);
  static std::uint32_t mask(int layer) { return 1u << static_cast<unsigned>(layer); }
};

// A set of layers, written in scene files as a list of layer names.
struct LayerMask {
  std::uint32_t bits = ~0u;  // every layer
  bool contains(int layer) const { return (bits & Layers::mask(layer)) != 0; }
};

}  // namespace hc
