#pragma once

#include <cstdint>
#include <vector>

namespace hc {

// Base of everything a handle can point at (objects and components). Each
// Object owns a slot in a process-wide table; the slot's generation changes
// when the Object dies, so old handles read as empty instead of dangling.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t slotIndex() const { return index_; }
  std::uint32_t slotGeneration() const { return generation_; }

  static Object* lookup(std::uint32_t index, std::uint32_t generation);

 private:
  std::uint32_t index_;
  std::uint32_t generation_;
};

}  // namespace hc
