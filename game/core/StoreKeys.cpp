/*
 * Finds keys by name and passes integer reads and writes to a store that may be null.
 */
#include "game/core/StoreKeys.h"

#include "engine/platform/Store.h"

namespace hc {

// The match is case-sensitive: "SkipLevel" is found, "skipLevel" gives nullopt.
std::optional<IntKey> StoreKeys::named(std::string_view name) {
  for (const IntKey* key : All)
    if (key->name == name) return *key;
  return std::nullopt;
}

std::int32_t readKey(const Store* store, const IntKey& key) {
  return store ? store->getInt(key.name, key.fallback) : key.fallback;
}

void writeKey(Store* store, const IntKey& key, std::int32_t value) {
  if (store) store->setInt(key.name, value);
}

}  // namespace hc
