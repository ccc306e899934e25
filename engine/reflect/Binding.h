#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace hc {

struct FieldInfo;
struct MethodInfo;
class TypeRegistry;

// A scene-made call: a button press or trigger event runs a registered method
// of a target component, with an optional integer argument.
struct Binding {
  Handle<Component> target;
  const MethodInfo* method = nullptr;
  int arg = 0;

  void invoke() const;  // a destroyed target is skipped
};

using Bindings = std::vector<Binding>;

// A scene-made reach into a whole-number field of a component, for a
// counter that something in the scene raises (ContactCounter).
struct FieldBinding {
  Handle<Component> target;
  const FieldInfo* field = nullptr;
  const TypeRegistry* registry = nullptr;

  // A destroyed target is skipped, and so is a sum beyond the field's range.
  void add(int amount) const;
};

inline void Invoke(const Bindings& bindings) {
  for (const Binding& b : bindings) b.invoke();
}

}  // namespace hc
