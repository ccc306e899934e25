/*
 * Keeps the tree of scene objects, in which a parent owns its children and an object its
 * components. Whether an object is live follows from the active flags up to its root and from that
 * root being in the scene. Operations that can change this compare the answer before and after, or
 * check it once the object is attached, and leave waking or stopping components to the world.
 */
#include "engine/runtime/GameObject.h"

#include <algorithm>

#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace hc {

// inScene_ is still false here, so adding the Transform wakes nothing, even with a world given.
GameObject::GameObject(std::string name, World* world) : name_(std::move(name)), world_(world) {
  transform_ = &AddComponent<Transform>();
}

GameObject::~GameObject() {
  // Children first, then components, so nothing outlives what it belongs to.
  children_.clear();
  components_.clear();
}

void GameObject::setLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  notifyWatcher();
}

// inScene_ counts only at the root, so a detached subtree is inactive whatever its own flags say.
bool GameObject::activeInHierarchy() const {
  const GameObject* o = this;
  for (; o->parent_; o = o->parent_)
    if (!o->active_) return false;
  return o->active_ && o->inScene_;
}

// Under an inactive parent only the flag changes: `was` and `now` are both false, and no component
// hears of it until the parent is activated.
void GameObject::SetActive(bool active) {
  if (active_ == active || destroying_) return;
  const bool was = activeInHierarchy();
  active_ = active;
  const bool now = activeInHierarchy();
  if (!world_ || was == now) return;
  if (now)
    world_->activateTree(*this);
  else
    world_->deactivateTree(*this);
}

// For "Arm/Hand" the head is "Arm" and the child searches for "Hand". The first child whose name
// matches decides the result; siblings of the same name are not tried.
GameObject* GameObject::findChild(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    return child->findChild(path.substr(slash + 1));
  }
  return nullptr;
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void GameObject::attachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  // Stored before it is woken, so its Awake can already find it through GetComponent.
  components_.push_back(std::move(component));
  if (world_ && activeInHierarchy()) world_->awakeAndEnable(c);
}

void GameObject::setWorldRecursive(World* world) {
  world_ = world;
  for (auto& child : children_) child->setWorldRecursive(world);
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
  GameObject& ref = *child;
  ref.parent_ = this;
  ref.transform_->changed();
  ref.inScene_ = false;
  // The whole subtree needs its world before activateTree runs component code.
  ref.setWorldRecursive(world_);
  children_.push_back(std::move(child));
  if (world_ && ref.activeInHierarchy()) world_->activateTree(ref);
  return ref;
}

// Hands ownership to the caller and wakes or stops nothing; setParent does that after reattaching.
// Null when `child` is not a direct child.
std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  owned->transform_->changed();
  return owned;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlacement) {
  if (parent == parent_ || !world_) return;
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // under itself or its own descendant: a loop
  // Read before detaching, since world placement depends on the old parent.
  const glm::vec3 position = transform_->position();
  const glm::quat rotation = transform_->rotation();
  const bool was = activeInHierarchy();
  std::unique_ptr<GameObject> owned =
      parent_ ? parent_->detachChild(*this) : world_->detachRoot(*this);
  if (!owned) return;
  if (parent) {
    parent_ = parent;
    transform_->changed();
    parent->children_.push_back(std::move(owned));
  } else {
    inScene_ = true;
    world_->roots_.push_back(std::move(owned));
  }
  if (keepWorldPlacement) {
    transform_->setPosition(position);
    transform_->setRotation(rotation);
  }
  const bool now = activeInHierarchy();
  // A move between two active parents leaves `was` equal to `now`, so components are neither
  // disabled nor enabled again.
  if (was != now) now ? world_->activateTree(*this) : world_->deactivateTree(*this);
}

}  // namespace hc
