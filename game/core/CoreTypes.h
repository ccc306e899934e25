#pragma once

namespace hc {
class TypeRegistry;
// Game flow and progress components, by the names scene files use.
void registerCoreTypes(TypeRegistry& registry);
}  // namespace hc
