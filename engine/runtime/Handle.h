#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/runtime/Object.h"

namespace hc {

// A weak reference to an object or component. It never dangles: once the
// target is destroyed the handle reads as empty.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) {
      index_ = target->slotIndex();
      generation_ = target->slotGeneration();
    }
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return static_cast<T*>(Object::lookup(index_, generation_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const {
    return index_ == other.index_ && generation_ == other.generation_;
  }
  void reset() { index_ = generation_ = 0; }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace hc
