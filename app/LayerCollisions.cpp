/*
 * Turns the layer names in the project settings into one bit row per named layer, then hands those
 * rows to the physics world. read() resolves names through Layers and refuses rows that contradict
 * each other; apply() relies on that agreement, since it writes a pair of named layers once from
 * each side.
 */
#include "app/LayerCollisions.h"

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Layers.h"
#include "engine/scene/SceneError.h"

namespace hc {
namespace {

constexpr const char* kKey = "layerCollisions";

int layerNamed(const Layers& layers, const std::string& name, const std::string& file,
               const std::string& at) {
  const std::optional<int> layer = layers.index(name);
  if (!layer) throw SceneError(file, at, "unknown layer \"" + name + "\"");
  return *layer;
}

bool touches(std::uint32_t row, int layer) {
  return (row & Layers::mask(layer)) != 0;
}

}  // namespace

LayerCollisions LayerCollisions::read(const nlohmann::json& settings, const std::string& file,
                                      const Layers& layers) {
  LayerCollisions out;
  // No rows means apply() changes nothing.
  if (!settings.contains(kKey)) return out;
  const std::string where = std::string("/") + kKey;
  if (!settings[kKey].is_object())
    throw SceneError(file, where, "expected layer names, each with the layers it touches");
  for (const auto& [name, others] : settings[kKey].items()) {
    const std::string at = where + "/" + name;
    const int layer = layerNamed(layers, name, file, at);
    if (!others.is_array()) throw SceneError(file, at, "expected a list of layer names");
    // An empty list leaves the row at 0, so the layer touches nothing; a layer collides with
    // itself only if it lists itself.
    std::uint32_t row = 0;
    for (std::size_t i = 0; i < others.size(); ++i) {
      if (!others[i].is_string())
        throw SceneError(file, at + "/" + std::to_string(i), "expected a layer name");
      row |= Layers::mask(layerNamed(layers, others[i].get<std::string>(), file, at));
    }
    // Comparing with the earlier rows is enough to check each pair once. With "Player": [] and
    // "Trap": ["Player"], the second row read finds the other lacking its bit and throws.
    for (const auto& [other, otherRow] : out.rows_)
      if (touches(row, other) != touches(otherRow, layer))
        throw SceneError(file, at,
                         "\"" + name + "\" and \"" + layers.name(other) +
                             "\" disagree about touching each other");
    out.rows_.emplace_back(layer, row);
  }
  return out;
}

void LayerCollisions::apply(PhysicsWorld& physics) const {
  // Pairs in which neither layer is named are not written and keep the setting the physics world
  // already has.
  for (const auto& [layer, row] : rows_)
    for (int other = 0; other < Layers::kCount; ++other)
      physics.setLayersCollide(layer, other, touches(row, other));
}

}  // namespace hc
