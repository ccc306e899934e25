#pragma once

#include <stdexcept>
#include <string>

#include "engine/runtime/World.h"

namespace hc::test {

// The player fixtures reach their scene's objects by path; a path the scene
// does not have fails the test with that path rather than a null dereference.
inline GameObject& objectAt(World& world, const std::string& path) {
  GameObject* o = world.findPath(path);
  if (!o) throw std::runtime_error("the scene has no object " + path);
  return *o;
}

template <class T>
T& componentAt(World& world, const std::string& path) {
  T* c = objectAt(world, path).GetComponent<T>();
  if (!c) throw std::runtime_error("no such component on " + path);
  return *c;
}

}  // namespace hc::test
