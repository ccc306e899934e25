#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <DetourAlloc.h>
#include <Recast.h>

namespace hc {

// Thrown by a navigation build stage; the builder turns it into its error text.
class NavBuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void requireRecast(bool ok, const char* stage) {
  if (!ok) throw NavBuildError(std::string("Recast could not ") + stage);
}

// Owns a Recast or Detour object and frees it with the library's own function.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;
using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using HeightfieldLayers = RecastPtr<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>;

// Memory Detour allocated and frees itself once it is handed over.
struct DetourFree {
  void operator()(unsigned char* p) const { dtFree(p); }
};
using DetourBytes = std::unique_ptr<unsigned char, DetourFree>;

}  // namespace hc
