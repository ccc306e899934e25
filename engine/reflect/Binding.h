#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace hc {

struct MethodInfo;

// A scene-made call: a button press or trigger event runs a registered method
// of a target component, with an optional integer argument.
struct Binding {
  Handle<Component> target;
  const MethodInfo* method = nullptr;
  int arg = 0;

  void invoke() const;  // a destroyed target is skipped
};

using Bindings = std::vector<Binding>;

inline void Invoke(const Bindings& bindings) {
  for (const Binding& b : bindings) b.invoke();
}

}  // namespace hc
