#pragma once

namespace hc {
class TypeRegistry;
// Registers the input layer's component types (TouchControls).
void registerInputTypes(TypeRegistry& registry);
}  // namespace hc
