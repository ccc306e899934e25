#pragma once

#include <cstdint>

#include "engine/runtime/Object.h"
#include "engine/runtime/Sequence.h"

namespace hc {

class GameObject;
class Transform;
class World;

// Lifecycle of a component, in call order:
//
//   Awake      once, when its object first becomes active in the scene (at scene
//              load for objects active then, else inside SetActive(true)). All
//              Awakes of a loaded scene run before any Start.
//   OnEnable   after Awake, and whenever it becomes live again (object active in
//              the scene and, for a Behaviour, switched on).
//   Start      once, at the start pass of the frame after it became live (or the
//              same frame when it became live before that pass), always before
//              its first Update.
//   Update     every frame while live, in scene order. Only components that
//              override it are on the per-frame list.
//   OnTrigger* / OnCollisionEnter   from the physics steps, while live.
//   OnParticleCollision   from the physics steps, while live: once per step
//              for each object that particles of a ParticleSystem on this
//              component's object hit in that step.
//   OnDisable  when it stops being live (object deactivated, switched off or
//              destroyed).
//   OnDestroy  at the end of the frame of a Destroy, after OnDisable; only for
//              components whose Awake ran.
//
// Timed sequences belong to the component that started them and end when its
// object is deactivated or destroyed; switching the component off keeps them.
class Component : public Object {
 public:
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerStay(GameObject& /*other*/) {}
  virtual void OnTriggerExit(GameObject& /*other*/) {}
  virtual void OnCollisionEnter(GameObject& /*other*/) {}
  virtual void OnParticleCollision(GameObject& /*other*/) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  // Live: its object is active in the scene, it is switched on and awake.
  bool isActiveAndEnabled() const { return live_; }

  // Runs the sequence up to its first wait and keeps it until it ends.
  void StartSequence(Sequence sequence);

  template <class T>
  T* GetComponent() const;  // defined in GameObject.h

 protected:
  Component() = default;
  void setEnabledState(bool enabled);

 private:
  friend class GameObject;
  friend class World;
  friend class SequenceRunner;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool pendingStart_ = false;
  bool hasUpdate_ = false;
  std::int32_t updateSlot_ = -1;
  std::int32_t sequenceCount_ = 0;
};

// A component that can be switched on and off.
class Behaviour : public Component {
 public:
  void setEnabled(bool enabled) { setEnabledState(enabled); }
};

}  // namespace hc
