#pragma once

#include <filesystem>
#include <map>

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/SceneManager.h"
#include "engine/scene/SceneDocument.h"

namespace hc {

// Scenes from JSON files: a scene id is a scene name, found as
// <scenes folder>/<name>.json, or a path to a .json file. The loaded scene's
// templates serve the world's run-time copies.
class SceneFiles final : public SceneSource {
 public:
  SceneFiles(const TypeRegistry& registry, std::filesystem::path scenesFolder);

  bool exists(const std::string& sceneId) const override;
  std::string load(const std::string& sceneId, World& world) override;

  // Reads and builds a scene file with the given layer names (the game's;
  // by default the engine's alone) without adding it to any world: every
  // fault a load would meet is thrown as SceneError.
  void check(const std::string& sceneId, const Layers& layers = Layers()) const;
  std::filesystem::path fileOf(const std::string& sceneId) const;

 private:
  std::unique_ptr<GameObject> copyTemplate(std::string_view name, World& world) const;
  void checkTemplates(const SceneTemplates& templates,
                      const std::vector<std::unique_ptr<GameObject>>& scene, World& world) const;

  const TypeRegistry& registry_;
  std::filesystem::path folder_;
  SceneDocument loaded_;  // its templates serve the copies
};

}  // namespace hc
