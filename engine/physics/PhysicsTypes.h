#pragma once

namespace hc {
class TypeRegistry;
// Registers the physics components under the names scene files use.
void registerPhysicsTypes(TypeRegistry& registry);
}  // namespace hc
