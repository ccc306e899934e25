#pragma once

#include <cstddef>

namespace hc {

// What one scene (a file with all its includes) may hold. A scene file comes
// from outside the program (a mod, a damaged download), so every way its size
// turns into memory or time has a bound; the shipped scenes use a small part.
struct SceneLimits {
  static constexpr std::size_t kMaxBytes = 16u
                                           << 20;  // one file, and all files of a scene together
  static constexpr std::size_t kMaxFiles = 64;     // the scene file and its includes
  static constexpr int kMaxDepth = 256;            // objects and arrays inside each other
  static constexpr std::size_t kMaxValues = 1'000'000;  // JSON values in all files of a scene
  static constexpr std::size_t kMaxObjects =
      20'000;  // objects built in one go (a scene, a template)
  static constexpr std::size_t kMaxComponents = 50'000;
  // Templates placed inside each other: a chain of templates each placing the
  // next builds one object per link but recurses once per link.
  static constexpr std::size_t kMaxPlacementDepth = 64;
};

}  // namespace hc
