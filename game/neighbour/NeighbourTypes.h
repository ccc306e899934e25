#pragma once

namespace hc {

class TypeRegistry;

// The neighbour's and the follower's component types under the names scene files use.
void registerNeighbourTypes(TypeRegistry& r);

}  // namespace hc
