/*
 * Drives the frame and the life of objects and components. Roots enter through attachRoots, which
 * wakes and enables their active trees and queues each first Start; a frame then runs starts,
 * physics, updates, sequences and finally destruction. Requests to destroy are held as handles
 * until that last pass. The start and update lists hold plain pointers, so entries are nulled
 * before a component goes, and the passes skip the nulls.
 */
#include "engine/runtime/World.h"

#include <algorithm>

namespace hc {
namespace {

constexpr int kMaxPhysicsStepsPerFrame = 5;  // catch-up cap after a long frame

// One counter serves all worlds, so two worlds never share a stamp.
std::uint64_t nextLiveStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

World::World() : liveStamp_(nextLiveStamp()) {
  scenes_.world_ = this;
}

World::~World() {
  // A quit: everything still alive gets its OnDisable and OnDestroy while the
  // systems it talks to still exist.
  while (!roots_.empty()) destroyNow(*roots_.back());
  systems_.clear();
  ownedSystems_.clear();
  services_.clear();
  while (!ownedServices_.empty()) ownedServices_.pop_back();  // the last given goes first
}

void World::step(double unscaledDelta) {
  // The swap comes first, so a new scene's active components get their Start and first Update in
  // this same frame.
  scenes_.applyPending(*this);
  const double dt = time_.beginFrame(unscaledDelta);
  for (System* s : systems_) s->earlyUpdate(*this);
  runStartPass();

  // From an empty accumulator, a scaled frame of 0.05 s runs two physics steps and carries 0.01 s
  // over.
  physicsAccumulator_ += dt;
  int steps = 0;
  // A step carried over from a capped long frame must not run while time stands still.
  while (dt > 0.0 && Time::reached(physicsAccumulator_, Time::kFixedStep) &&
         steps < kMaxPhysicsStepsPerFrame) {
    for (System* s : systems_) s->fixedUpdate(*this, Time::kFixedStep);
    physicsAccumulator_ -= Time::kFixedStep;
    ++steps;
  }
  // After a 0.5 s frame, five steps use 0.1 s and the remaining 0.4 s is cut to 0.02 s, so physics
  // falls behind instead of running at the cap for many frames.
  if (steps == kMaxPhysicsStepsPerFrame)
    physicsAccumulator_ = std::min(physicsAccumulator_, Time::kFixedStep);

  runUpdatePass();
  for (System* s : systems_) s->update(*this, dt);
  sequences_.resumeDue(time_.time());
  // Last, so an object doomed during this frame stays usable through the updates and sequences
  // before it.
  runDestroyPass();
}

GameObject& World::createObject(std::string name) {
  std::vector<std::unique_ptr<GameObject>> one;
  one.push_back(std::make_unique<GameObject>(std::move(name), this));
  GameObject& ref = *one.front();
  attachRoots(std::move(one));
  return ref;
}

void World::attachRoots(std::vector<std::unique_ptr<GameObject>> roots) {
  std::vector<GameObject*> added;
  for (auto& root : roots) {
    root->setWorldRecursive(this);
    root->parent_ = nullptr;
    root->inScene_ = true;
    added.push_back(root.get());
    roots_.push_back(std::move(root));
  }
  // Activation waits until all the roots are listed, so a creation step in one can already find
  // the others.
  for (GameObject* root : added)
    if (root->activeInHierarchy()) activateTree(*root);
}

GameObject* World::instantiate(std::string_view templateName, const glm::vec3& position,
                               const glm::quat& rotation) {
  std::unique_ptr<GameObject> copy =
      templateFactory_ ? templateFactory_(templateName, *this) : nullptr;
  if (!copy) {
    log_.warning("no template \"" + std::string(templateName) + "\" to copy");
    return nullptr;
  }
  // Placed before it is attached, so Awake and OnEnable see the final placement.
  copy->transform().setLocalPosition(position);
  copy->transform().setLocalRotation(rotation);
  GameObject* ref = copy.get();
  std::vector<std::unique_ptr<GameObject>> one;
  one.push_back(std::move(copy));
  attachRoots(std::move(one));
  return ref;
}

void World::destroy(GameObject& object, double delay) {
  // The handle reads as empty if the object dies before its time, so a repeated request does no
  // harm. A negative delay counts as zero, which falls due at the next destroy pass.
  pendingDestroy_.push_back({Handle<Object>(&object), time_.time() + std::max(0.0, delay)});
}

void World::destroy(Component& component, double delay) {
  if (&component == &component.gameObject().transform())
    return;  // a Transform goes with its object
  pendingDestroy_.push_back({Handle<Object>(&component), time_.time() + std::max(0.0, delay)});
}

void World::keepAlive(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  // Unloading works on whole roots, so keeping a child keeps its entire tree.
  root->keepAlive_ = true;
}

GameObject* World::findWithTag(std::string_view tag) const {
  std::vector<const GameObject*> stack;
  // Roots and children are pushed in reverse so that popping visits them in list order, parents
  // before children. An inactive object hides its whole subtree.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    if (o->tag_ == tag) return const_cast<GameObject*>(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  return nullptr;
}

GameObject* World::findPath(std::string_view path) const {
  // "A/B/C" splits into the root name "A" and the rest "B/C". If one root named "A" lacks the
  // rest, the next one with that name is tried. Inactive roots match too.
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name_ != head || root->destroying_) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void World::unloadScene() {
  for (System* s : systems_) s->sceneUnloading(*this);
  // Gathered first, because destroyNow erases from roots_ and would upset a loop over it.
  std::vector<GameObject*> doomed;
  for (const auto& root : roots_)
    if (!root->keepAlive_) doomed.push_back(root.get());
  for (GameObject* root : doomed) destroyNow(*root);
}

void World::notifySceneLoaded() {
  for (System* s : systems_) s->sceneLoaded(*this);
}

// --- lifecycle ---------------------------------------------------------------

void World::activateTree(GameObject& object) {
  // Index loops: a creation step may add components or children.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    // Checked before each component, since the previous one's Awake or OnEnable may have switched
    // the object off.
    if (!object.activeInHierarchy()) return;
    awakeAndEnable(*object.components_[i]);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    if (!object.activeInHierarchy()) return;
    GameObject& child = *object.children_[i];
    if (child.active_) activateTree(child);
  }
}

void World::deactivateTree(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.live_) goDead(c);
    // Needed for components that are not live too, as a disabled one can own sequences. Running
    // after goDead also ends those started in OnDisable.
    sequences_.stopAll(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.active_) deactivateTree(child);
  }
}

void World::awakeAndEnable(Component& c) {
  if (!c.awoken_) {
    // Set before the call, so re-entry cannot run Awake twice. A disabled component still gets its
    // Awake, but not OnEnable.
    c.awoken_ = true;
    c.Awake();
  }
  // Tested after Awake, which may have disabled the component, made it live or deactivated its
  // object.
  if (c.enabled_ && !c.live_ && c.owner_->activeInHierarchy() && !c.owner_->destroying_) goLive(c);
}

void World::goLive(Component& c) {
  c.live_ = true;
  liveStamp_ = nextLiveStamp();
  if (c.hasUpdate_ && c.updateSlot_ < 0) {
    c.updateSlot_ = static_cast<std::int32_t>(updateList_.size());
    updateList_.push_back(&c);
  }
  // Start runs once in a component's life; the pending flag stops one that is toggled off and on
  // before the pass from being queued twice.
  if (!c.started_ && !c.pendingStart_) {
    c.pendingStart_ = true;
    pendingStart_.push_back(&c);
  }
  // Called after the bookkeeping, so a callback that switches the component off again lets goDead
  // undo a complete state.
  c.OnEnable();
}

void World::goDead(Component& c) {
  c.live_ = false;
  liveStamp_ = nextLiveStamp();
  if (c.updateSlot_ >= 0) {
    // Nulled, not erased: an update pass may be walking the list by index, and the other
    // components' slots must stay right.
    updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    ++updateHoles_;
  }
  c.OnDisable();
}

void World::runStartPass() {
  // Starts made live by another Start run in the same pass.
  while (!pendingStart_.empty()) {
    // Taking the batch out lets a Start queue more components without disturbing this loop.
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      if (!c) continue;
      c->pendingStart_ = false;
      // A component switched off while waiting is passed over with its flag cleared, so going live
      // again queues it anew.
      if (c->live_ && !c->started_) {
        c->started_ = true;
        c->Start();
      }
    }
  }
}

void World::runUpdatePass() {
  // The count is fixed here, so components added during the pass wait for the next frame. The
  // started_ test holds back those whose Start has not run.
  const std::size_t count = updateList_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && c->started_ && c->live_) c->Update();
  }
  if (updateHoles_ == 0) return;
  // Closing the gaps moves later entries down, so each slot is numbered again.
  std::erase(updateList_, nullptr);
  for (std::size_t i = 0; i < updateList_.size(); ++i)
    updateList_[i]->updateSlot_ = static_cast<std::int32_t>(i);
  updateHoles_ = 0;
}

void World::runDestroyPass() {
  if (pendingDestroy_.empty()) return;
  const double now = time_.time();
  // Due targets are moved out before any is destroyed, because OnDestroy may add requests; those
  // wait for the next pass.
  std::vector<Handle<Object>> due;
  std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
    if (!Time::reached(now, p.dueAt)) return false;
    due.push_back(p.target);
    return true;
  });
  for (const Handle<Object>& h : due) {
    // Null when an earlier target took this one with it, such as a component of a destroyed
    // object; both casts then fail and nothing happens.
    Object* o = h.get();
    if (auto* object = dynamic_cast<GameObject*>(o))
      destroyNow(*object);
    else if (auto* component = dynamic_cast<Component*>(o))
      destroyNow(*component);
  }
}

std::unique_ptr<GameObject> World::detachRoot(GameObject& root) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  // Ownership passes to the caller, and dropping the result frees the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  owned->inScene_ = false;
  return owned;
}

void World::destroyNow(GameObject& object) {
  if (object.destroying_) return;
  // OnDisable runs through the whole active tree before the first OnDestroy, while its objects
  // still exist.
  if (object.activeInHierarchy()) deactivateTree(object);
  releaseTree(object);
  if (object.parent_)
    object.parent_->detachChild(object);  // the returned owner frees it here
  else
    detachRoot(object);
}

void World::releaseTree(GameObject& object) {
  // Set before any OnDestroy below, so a nested destroyNow returns at once and awakeAndEnable
  // brings nothing here live. Children are released before their parent's own components.
  object.destroying_ = true;
  for (auto& child : object.children_) releaseTree(*child);
  for (auto& c : object.components_) {
    sequences_.stopAll(*c);
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    forgetComponent(*c);
  }
}

void World::destroyNow(Component& component) {
  GameObject& owner = component.gameObject();
  if (component.live_) goDead(component);
  sequences_.stopAll(component);
  if (component.awoken_) component.OnDestroy();
  forgetComponent(component);
  // Comes last, since the component must not be used once its owner's list lets it go.
  std::erase_if(owner.components_, [&](const auto& c) { return c.get() == &component; });
}

void World::forgetComponent(Component& c) {
  // Covers a component that still holds a slot without having passed through goDead.
  if (c.updateSlot_ >= 0) {
    updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    ++updateHoles_;
  }
  if (c.pendingStart_)
    std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
  c.live_ = false;
}

}  // namespace hc
