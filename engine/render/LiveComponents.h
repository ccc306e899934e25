#pragma once

#include <vector>

#include "engine/runtime/World.h"

namespace hc {

// Every live component of type T in the world, in scene order (parents
// before children, roots in their order).
template <class T>
std::vector<T*> liveComponents(const World& world) {
  std::vector<T*> out;
  for (const auto& root : world.roots())
    for (T* c : root->GetComponentsInChildren<T>())
      if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

}  // namespace hc
