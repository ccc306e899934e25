#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hc {

class Store;

// One key of the progress store: its name, the type of its value and what it
// reads as while it holds nothing.
template <class T>
struct StoreKey {
  std::string_view name;
  T fallback;
};
using IntKey = StoreKey<std::int32_t>;  // the store keeps 32-bit integers only

// Every key the game keeps in the progress store. Whatever reads or writes
// the store names its key from here, so a name and its default are written
// once. (The advertising package keeps its own consent key; it is the
// package's business.)
namespace StoreKeys {
// The progress record (Preferences), in the order it loads and saves them.
inline constexpr IntKey Level{"level", 1};
inline constexpr IntKey LevelUnlock{"levelUnlock", 1};
inline constexpr IntKey Score{"score", 0};  // also written straight by the coin counter
inline constexpr IntKey RateUs{"rateUs", 1};
inline constexpr IntKey Control{"control", 1};
inline constexpr IntKey SwordSelected{"swordSelected", 1};
inline constexpr IntKey Sword1Unlock{"sword1Unlock", 0};
inline constexpr IntKey Sword2Unlock{"sword2Unlock", 0};
// Written straight, outside the record; never flushed on their own.
inline constexpr IntKey Privacy{"privacy", 0};      // 1: the privacy notice was accepted
inline constexpr IntKey SkipLevel{"SkipLevel", 0};  // 1: a level skip waits for its video

inline constexpr std::array<const IntKey*, 10> All = {
    &Level,         &LevelUnlock,  &Score,        &RateUs,  &Control,
    &SwordSelected, &Sword1Unlock, &Sword2Unlock, &Privacy, &SkipLevel};

std::optional<IntKey> named(std::string_view name);
}  // namespace StoreKeys

// Null-tolerant access: without a store a key reads as its default and a
// write is dropped.
std::int32_t readKey(const Store* store, const IntKey& key);
void writeKey(Store* store, const IntKey& key, std::int32_t value);

}  // namespace hc
