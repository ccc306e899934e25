#pragma once

namespace hc {

class GameObject;

// Hears when an object's world placement (its own or a parent's) or its layer
// changes, so a system can keep its own copy of them without looking at every
// object on every step. Told once per change after the system last read the
// placement; an object has at most one watcher.
class ObjectWatcher {
 public:
  virtual void objectChanged(GameObject& object) = 0;

 protected:
  ~ObjectWatcher() = default;
};

}  // namespace hc
