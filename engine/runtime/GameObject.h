#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/ObjectWatcher.h"

namespace hc {

class Transform;
class World;

// True when T (or a class between it and Component) declares its own Update,
// so that only components with a per-frame step go on the per-frame list.
template <class T>
constexpr bool kHasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;

// A scene object: name, tag, layer, own active flag, parent and children, and
// its components (the Transform always first).
class GameObject final : public Object {
 public:
  explicit GameObject(std::string name, World* world = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return active_; }
  // Active in the scene: itself and all its parents are active.
  bool activeInHierarchy() const;
  void SetActive(bool active);

  World* world() const { return world_; }
  Transform& transform() const { return *transform_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Finds a direct child by name, or a deeper one with a '/' path; inactive
  // children are included.
  GameObject* findChild(std::string_view path) const;
  // The path from the scene root down, names joined with '/'.
  std::string path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->hasUpdate_ = kHasUpdate<T>;
    T& ref = *component;
    attachComponent(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    return nullptr;
  }
  // The first found in the order GetComponentsInChildren lists them.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The one system told of placement and layer changes; nullptr for none.
  void setWatcher(ObjectWatcher* watcher) { watcher_ = watcher; }
  void notifyWatcher() {
    if (watcher_) watcher_->objectChanged(*this);
  }

  // Tree building, used by the scene loader and the world.
  GameObject& addChild(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> detachChild(GameObject& child);

 private:
  friend class World;
  friend class Transform;

  void attachComponent(std::unique_ptr<Component> component);
  void setParent(GameObject* parent, bool keepWorldPlacement);
  void setWorldRecursive(World* world);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (const auto& child : children_) child->collectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool inScene_ = false;  // roots only: attached to the world's scene
  bool keepAlive_ = false;
  bool destroying_ = false;
  World* world_ = nullptr;
  ObjectWatcher* watcher_ = nullptr;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Null-tolerant switches, so a missing scene reference leaves the step undone.
inline void Activate(const Handle<GameObject>& h) {
  if (GameObject* o = h.get()) o->SetActive(true);
}
inline void Deactivate(const Handle<GameObject>& h) {
  if (GameObject* o = h.get()) o->SetActive(false);
}
inline void SetActive(const Handle<GameObject>& h, bool active) {
  if (GameObject* o = h.get()) o->SetActive(active);
}
template <class T>
void SetEnabled(const Handle<T>& h, bool enabled) {
  if (T* c = h.get()) c->setEnabled(enabled);
}
inline bool IsActiveInScene(const Handle<GameObject>& h) {
  const GameObject* o = h.get();
  return o && o->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace hc
