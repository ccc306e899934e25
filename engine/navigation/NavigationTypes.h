#pragma once

namespace hc {
class TypeRegistry;
// Registers NavMeshAgent and OffMeshLink for scene files.
void registerNavigationTypes(TypeRegistry& registry);
}  // namespace hc
