/*
 * Reads the project's settings file into a first scene, a list of layer names and their collision
 * rules. The names are tried on a temporary Layers while reading, so a bad one fails there;
 * defineLayers() later puts the same names into the Layers the caller passes.
 */
#include "app/ProjectSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/Layers.h"
#include "engine/scene/SceneError.h"

namespace hc {
namespace {

bool isLayerNumber(const std::string& key) {
  // Two digits at most keep std::stoi from overflowing. "31" passes and "007" does not; "99"
  // passes too, and Layers::define has the say on it.
  return !key.empty() && key.size() <= 2 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

ProjectSettings ProjectSettings::read(const std::filesystem::path& assetsDir) {
  ProjectSettings settings;
  const std::filesystem::path path = assetsDir / kFileName;
  settings.file_ = path.string();
  std::ifstream in(path);
  if (!in) return settings;
  // Parsing reports failure as a discarded value instead of throwing, and accepts comments in the
  // file.
  const auto json = nlohmann::json::parse(in, nullptr, false, true);
  const std::string& file = settings.file_;
  if (json.is_discarded() || !json.is_object())
    throw SceneError(file, "", "the project settings are not a JSON object");
  if (json.contains("firstScene")) {
    if (!json["firstScene"].is_string())
      throw SceneError(file, "/firstScene", "expected a scene name");
    settings.firstScene = json["firstScene"].get<std::string>();
  }
  if (!json.contains("layers")) return settings;
  if (!json["layers"].is_object())
    throw SceneError(file, "/layers", "expected layer numbers with their names");
  for (const auto& [key, name] : json["layers"].items()) {
    if (!isLayerNumber(key) || !name.is_string())
      throw SceneError(file, "/layers/" + key, "expected \"NUMBER\": \"NAME\"");
    settings.layers.emplace_back(std::stoi(key), name.get<std::string>());
  }
  // The collision rules refer to layers by name, so the names must be defined before they are
  // read.
  Layers named;
  settings.defineLayers(named);
  settings.collisions = LayerCollisions::read(json, file, named);
  return settings;
}

void ProjectSettings::defineLayers(Layers& layers) const {
  for (const auto& [index, name] : this->layers)
    if (std::string fault = layers.define(index, name); !fault.empty())
      throw SceneError(file_, "/layers/" + std::to_string(index), fault);
}

}  // namespace hc
