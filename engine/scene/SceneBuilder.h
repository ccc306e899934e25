#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneDocument.h"

namespace hc {

class World;

// Turns object descriptions into object trees in two passes: first every
// object and component is created (nothing runs yet), then every field is set,
// so references may point anywhere in the scene. Throws SceneError; on a throw
// nothing has been added to the world.
class SceneBuilder {
 public:
  SceneBuilder(const TypeRegistry& registry, World& world) : registry_(registry), world_(world) {}

  std::vector<std::unique_ptr<GameObject>> build(const std::vector<SourcedJson>& objects);
  // Trees not yet in the world that references may also point into (the
  // scene being loaded, while its templates are checked).
  void alsoSearch(const std::vector<std::unique_ptr<GameObject>>* trees) { alsoSearch_ = trees; }

 private:
  struct PendingComponent {
    Component* component;
    const nlohmann::json* json;
    const std::string* file;
    std::string pointer;
  };

  std::unique_ptr<GameObject> createObject(const nlohmann::json& j, const std::string& file,
                                           const std::string& pointer);
  void createComponents(GameObject& object, const nlohmann::json& list, const std::string& file,
                        const std::string& pointer);
  void setFields(const std::vector<std::unique_ptr<GameObject>>& roots);

  const TypeRegistry& registry_;
  World& world_;
  std::vector<PendingComponent> pending_;
  std::size_t objects_ = 0;
  const std::vector<std::unique_ptr<GameObject>>* alsoSearch_ = nullptr;
};

}  // namespace hc
