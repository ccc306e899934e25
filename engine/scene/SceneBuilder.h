#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneDocument.h"

namespace hc {

class World;

// Turns object descriptions into object trees in two passes: first every
// object and component is created (nothing runs yet), then every field is set,
// so references may point anywhere in the scene. An object written
// {"template": "Door", ...} is a copy of that template with the placement's
// name, transform and field overrides. Throws SceneError; on a throw nothing
// has been added to the world.
class SceneBuilder {
 public:
  SceneBuilder(const TypeRegistry& registry, World& world, const SceneTemplates& templates)
      : registry_(registry), world_(world), templates_(templates) {}

  std::vector<std::unique_ptr<GameObject>> build(const std::vector<SourcedJson>& objects);
  // Trees not yet in the world that references may also point into (the
  // scene being loaded, while its templates are checked).
  void alsoSearch(const std::vector<std::unique_ptr<GameObject>>* trees) { alsoSearch_ = trees; }

  // A placed copy of a template: inside it, a reference that starts with the
  // template's root name finds this copy, whatever the placement calls it.
  struct CopyScope {
    std::string name;
    GameObject* root = nullptr;
    const CopyScope* outer = nullptr;
  };

 private:
  struct PendingComponent {
    Component* component;
    const nlohmann::json* json;
    const std::string* file;
    std::string pointer;
    const CopyScope* scope;
  };

  std::unique_ptr<GameObject> createObject(const nlohmann::json& j, const std::string& file,
                                           const std::string& pointer, const CopyScope* scope);
  std::unique_ptr<GameObject> placeTemplate(const nlohmann::json& j, const std::string& file,
                                            const std::string& pointer, const CopyScope* scope);
  const SourcedJson& templateNamed(const nlohmann::json& j, const std::string& file,
                                   const std::string& pointer) const;
  void setObjectKeys(GameObject& object, const nlohmann::json& j, const std::string& file,
                     const std::string& pointer) const;
  void addChildren(GameObject& object, const nlohmann::json& j, const std::string& file,
                   const std::string& pointer, const CopyScope* scope);
  void createComponents(GameObject& object, const nlohmann::json& list, const std::string& file,
                        const std::string& pointer, const CopyScope* scope);
  void overrideFields(const CopyScope& copy, const nlohmann::json& fields, const std::string& file,
                      const std::string& pointer);
  Component& overriddenComponent(const CopyScope& copy, const std::string& key,
                                 const std::string& file, const std::string& pointer) const;
  void setFields(const std::vector<std::unique_ptr<GameObject>>& roots);

  const TypeRegistry& registry_;
  World& world_;
  const SceneTemplates& templates_;
  std::vector<PendingComponent> pending_;
  std::deque<CopyScope> scopes_;      // stable addresses for pending_
  std::vector<std::string> placing_;  // templates being placed, outermost first
  std::size_t objects_ = 0;
  const std::vector<std::unique_ptr<GameObject>>* alsoSearch_ = nullptr;
};

}  // namespace hc
