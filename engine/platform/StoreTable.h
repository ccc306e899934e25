#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace hc {

// The store's values in memory: an open-addressing table of key -> int32 with
// a changed mark per key. The game reads a handful of keys many times per
// frame, so a read is one short hash, one probe and one compare. Keys are only
// ever added or all cleared, never removed one by one.
class StoreTable {
 public:
  struct Slot {
    std::uint64_t hash = 0;
    std::string key;
    std::int32_t value = 0;
    bool used = false;
    bool dirty = false;
  };

  StoreTable() : slots_(kInitialCapacity) {}

  const Slot* find(std::string_view key) const {
    const std::uint64_t h = hash(key);
    for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
      const Slot& s = slots_[i];
      if (!s.used) return nullptr;
      if (s.hash == h && sameKey(s.key, key)) return &s;
    }
  }
  // The slot of `key`, added (unused value 0) when missing.
  Slot& findOrAdd(std::string_view key);
  void clear();
  std::size_t size() const { return size_; }

  template <class F>
  void forEach(F&& f) {
    for (Slot& s : slots_)
      if (s.used) f(s);
  }

  // Keys are short names: whole eight-byte words, then one overlapping tail
  // word, each folded in with one multiply. Inline, so the compiler can work
  // out the hash of a literal key.
  static std::uint64_t hash(std::string_view key) {
    const char* p = key.data();
    const std::size_t n = key.size();
    std::uint64_t h = mix(0, n);
    std::size_t i = 0;
    for (; i + 8 < n; i += 8) h = mix(h, load<std::uint64_t>(p + i));
    return mix(h, tailWord(p + i, n - i));
  }

 private:
  static constexpr std::size_t kInitialCapacity = 64;

  template <class T>
  static std::uint64_t load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  // The last (up to) eight bytes of a key, read with fixed-size loads only.
  static std::uint64_t tailWord(const char* p, std::size_t n) {
    if (n >= 8) return load<std::uint64_t>(p + n - 8);
    if (n >= 4) return load<std::uint32_t>(p) << 32 | load<std::uint32_t>(p + n - 4);
    if (n == 0) return 0;
    return std::uint64_t(std::uint8_t(p[0])) << 16 | std::uint64_t(std::uint8_t(p[n / 2])) << 8 |
           std::uint8_t(p[n - 1]);
  }
  // The same words as the hash reads; cheaper than a library compare for
  // names this short.
  static bool sameKey(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    std::size_t i = 0;
    for (; i + 8 < n; i += 8)
      if (load<std::uint64_t>(a.data() + i) != load<std::uint64_t>(b.data() + i)) return false;
    return tailWord(a.data() + i, n - i) == tailWord(b.data() + i, n - i);
  }
  static std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    h = (h ^ word) * kMul;
    return h ^ (h >> 29);
  }

  std::size_t mask() const { return slots_.size() - 1; }
  Slot& probe(std::uint64_t h, std::string_view key);
  void grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t size_ = 0;
};

}  // namespace hc
