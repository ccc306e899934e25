#include "engine/runtime/Object.h"

namespace hc {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Single-threaded by design: every object lives on the frame loop.
struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // index 0 is never used: a default handle is empty
  std::vector<std::uint32_t> free;
};

SlotTable& table() {
  static SlotTable t;
  return t;
}

}  // namespace

Object::Object() {
  SlotTable& t = table();
  if (t.free.empty()) {
    t.slots.push_back(Slot{});
    index_ = static_cast<std::uint32_t>(t.slots.size() - 1);
  } else {
    index_ = t.free.back();
    t.free.pop_back();
  }
  Slot& slot = t.slots[index_];
  slot.object = this;
  generation_ = slot.generation;
}

Object::~Object() {
  SlotTable& t = table();
  Slot& slot = t.slots[index_];
  slot.object = nullptr;
  ++slot.generation;
  t.free.push_back(index_);
}

Object* Object::lookup(std::uint32_t index, std::uint32_t generation) {
  const SlotTable& t = table();
  if (index == 0 || index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace hc
