#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/SequenceRunner.h"
#include "engine/runtime/System.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace hc {

// The running game: the objects of the current scene and of the kept-alive
// set, the frame loop's passes, time, random numbers, the log, the layer
// names, the systems and the services. One frame:
//
//   pending scene load -> time -> systems' earlyUpdate -> start pass ->
//   0..n physics steps of 0.02 s -> Update pass -> systems' update ->
//   due sequences -> deferred destruction
//
// Drawing follows in the host (window or headless), which calls step().
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void step(double unscaledDelta);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  SceneManager& scenes() { return scenes_; }
  SequenceRunner& sequences() { return sequences_; }
  Layers& layers() { return layers_; }
  const Layers& layers() const { return layers_; }

  // Objects. A new root object is part of the current scene and activates at once.
  GameObject& createObject(std::string name);
  // Adds finished trees (from the scene loader) and then runs their creation
  // steps, all before any start pass.
  void attachRoots(std::vector<std::unique_ptr<GameObject>> roots);
  GameObject* instantiate(std::string_view templateName, const glm::vec3& position,
                          const glm::quat& rotation);
  using TemplateFactory = std::function<std::unique_ptr<GameObject>(std::string_view, World&)>;
  void setTemplateFactory(TemplateFactory factory) { templateFactory_ = std::move(factory); }

  // Deferred to the end of the frame, or `delay` seconds of scaled time later.
  void destroy(GameObject& object, double delay = 0.0);
  void destroy(Component& component, double delay = 0.0);
  void keepAlive(GameObject& object);  // survives scene loads

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Changes whenever any component comes into or goes out of play, and is
  // never the same in two worlds: a list of live components found by walking
  // the scene holds while the stamp does (see engine/render/LiveComponents.h).
  std::uint64_t liveStamp() const { return liveStamp_; }
  GameObject* findWithTag(std::string_view tag) const;  // active objects only
  GameObject* findPath(std::string_view path) const;    // inactive included
  template <class T>
  T* findObjectOfType() const {  // active objects only
    for (const auto& root : roots_)
      if (auto found = root->GetComponentsInChildren<T>(); !found.empty()) return found.front();
    return nullptr;
  }

  // Systems are owned by the world and also reachable as services.
  template <class T>
  T& addSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    provide<T>(&ref);
    systems_.push_back(&ref);
    ownedSystems_.push_back(std::move(system));
    return ref;
  }
  // A system owned elsewhere (a device backend that also needs the frame loop).
  void addSystem(System& system) { systems_.push_back(&system); }
  // A service the world owns (the progress store): it outlives every object
  // and system of the world.
  template <class T>
  T& own(std::unique_ptr<T> service) {
    T& ref = *service;
    provide<T>(&ref);
    ownedServices_.emplace_back(std::move(service));  // keeps T's own deleter
    return ref;
  }
  template <class T>
  void provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Called by the scene manager.
  void unloadScene();
  void notifySceneLoaded();

 private:
  friend class GameObject;
  friend class Component;

  void activateTree(GameObject& object);
  void deactivateTree(GameObject& object);
  void awakeAndEnable(Component& c);
  void goLive(Component& c);
  void goDead(Component& c);
  void runStartPass();
  void runUpdatePass();
  void runDestroyPass();
  std::unique_ptr<GameObject> detachRoot(GameObject& root);
  void destroyNow(GameObject& object);
  void destroyNow(Component& component);
  void forgetComponent(Component& c);
  void releaseTree(GameObject& object);

  Time time_;
  Random random_;
  Log log_;
  SceneManager scenes_;
  SequenceRunner sequences_;
  Layers layers_;
  TemplateFactory templateFactory_;
  double physicsAccumulator_ = 0.0;
  std::uint64_t liveStamp_;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> updateList_;
  std::size_t updateHoles_ = 0;
  std::vector<Component*> pendingStart_;
  struct PendingDestroy {
    Handle<Object> target;
    double dueAt;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<System*> systems_;
  std::vector<std::unique_ptr<System>> ownedSystems_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::shared_ptr<void>> ownedServices_;
};

}  // namespace hc
