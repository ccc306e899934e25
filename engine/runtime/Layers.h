#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hc {

// The 32 object layers of a world by name. Physics filters collisions and
// rays by layer. The engine names the first five; the game names the others
// (assets/project.json), so the engine knows none of the game's layers.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kFirstGameLayer = 5;

  Layers();

  std::optional<int> index(std::string_view name) const;
  const std::string& name(int layer) const;
  // Names one of the game's layers; the reason when it cannot, else "".
  std::string define(int layer, std::string name);
  static std::uint32_t mask(int layer) { return 1u << static_cast<unsigned>(layer); }

 private:
  std::array<std::string, kCount> names_;
};

// A set of layers, written in scene files as a list of layer names.
struct LayerMask {
  std::uint32_t bits = ~0u;  // every layer
  bool contains(int layer) const { return (bits & Layers::mask(layer)) != 0; }
};

}  // namespace hc
