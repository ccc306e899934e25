#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hc {

class Layers;
class PhysicsWorld;

// The "layerCollisions" of assets/project.json:
//   "layerCollisions": { "Trap": ["Player", "Enemy", "Item"] }
// A layer named there touches only the layers it lists; every other pair of
// layers keeps colliding. Two layers that are both named must agree about
// each other. A fault throws SceneError naming the place.
class LayerCollisions {
 public:
  static LayerCollisions read(const nlohmann::json& settings, const std::string& file,
                              const Layers& layers);
  void apply(PhysicsWorld& physics) const;

 private:
  std::vector<std::pair<int, std::uint32_t>> rows_;  // a layer and the layers it touches
};

}  // namespace hc
