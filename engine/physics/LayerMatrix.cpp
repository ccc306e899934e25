/*
 * Changes layer pairs by setting or clearing one bit in each of the two mirrored rows.
 */
#include "engine/physics/LayerMatrix.h"

namespace hc {

void LayerMatrix::set(int a, int b, bool collide) {
  auto apply = [&](int row, int column) {
    auto& bits = rows_[static_cast<std::size_t>(row)];
    bits = collide ? (bits | Layers::mask(column)) : (bits & ~Layers::mask(column));
  };
  apply(a, b);
  apply(b, a);
}

}  // namespace hc
