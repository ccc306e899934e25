#pragma once

namespace hc {

class TypeRegistry;

// The player's component types under the names scene files use.
void registerPlayerTypes(TypeRegistry& r);

}  // namespace hc
