#pragma once

namespace hc {
class TypeRegistry;
// Registers the runtime's own component types (Transform).
void registerRuntimeTypes(TypeRegistry& registry);
}  // namespace hc
