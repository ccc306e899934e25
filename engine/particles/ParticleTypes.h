#pragma once

namespace hc {
class TypeRegistry;
// Registers the particle components under the names scene files use.
void registerParticleTypes(TypeRegistry& registry);
}  // namespace hc
