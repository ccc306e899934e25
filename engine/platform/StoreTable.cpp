/*
 * Places keys by linear probing from their hash, wrapping at the table's end; free slots always
 * remain, so a probe ends.
 */
#include "engine/platform/StoreTable.h"

#include <utility>

namespace hc {

StoreTable::Slot& StoreTable::probe(std::uint64_t h, std::string_view key) {
  for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
    Slot& s = slots_[i];
    if (!s.used || (s.hash == h && sameKey(s.key, key))) return s;
  }
}

StoreTable::Slot& StoreTable::findOrAdd(std::string_view key) {
  // Growing comes before the probe because it moves slots: with 64 slots, the 33rd key (33 * 2 =
  // 66) doubles the table.
  if ((size_ + 1) * 2 > slots_.size()) grow();
  const std::uint64_t h = hash(key);
  Slot& s = probe(h, key);
  if (!s.used) {
    s = Slot{h, std::string(key), 0, true, false};
    ++size_;
  }
  return s;
}

void StoreTable::clear() {
  slots_.assign(kInitialCapacity, Slot{});
  size_ = 0;
}

void StoreTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  std::swap(old, slots_);
  for (Slot& s : old)
    if (s.used) probe(s.hash, s.key) = std::move(s);
}

}  // namespace hc
