#pragma once

#include <array>
#include <cstdint>

#include "engine/runtime/Layers.h"

namespace hc {

// Which layers collide with which; all pairs collide until told otherwise.
// The table is symmetric: setting (a, b) also sets (b, a).
class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(~0u); }

  void set(int a, int b, bool collide);
  bool collides(int a, int b) const { return (row(a) & Layers::mask(b)) != 0; }
  // The layers `layer` collides with, as a mask.
  std::uint32_t row(int layer) const { return rows_[static_cast<std::size_t>(layer)]; }

 private:
  std::array<std::uint32_t, Layers::kCount> rows_{};
};

}  // namespace hc
