#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/World.h"

namespace hc {

// Every live component of type T in the world, in scene order (parents
// before children, roots in their order). Finding them walks the whole
// scene, and a frame asks for cameras, lights, environments, meshes and
// particle systems: the list found is kept until a component comes into or
// goes out of play (World::liveStamp). Moving an object under another
// parent changes no liveness, so the order it had stays until then.
template <class T>
const std::vector<T*>& liveComponents(const World& world) {
  struct Found {
    std::uint64_t stamp = 0;
    std::vector<T*> components;
  };
  static Found found;
  if (found.stamp != world.liveStamp()) {
    found.components.clear();
    for (const auto& root : world.roots())
      for (T* c : root->GetComponentsInChildren<T>())
        if (c->isActiveAndEnabled()) found.components.push_back(c);
    found.stamp = world.liveStamp();
  }
  return found.components;
}

}  // namespace hc
