#pragma once

namespace hc {
class TypeRegistry;
// Registers AudioSource with its scene fields and the bindable Play and Stop.
void registerAudioTypes(TypeRegistry& registry);
}  // namespace hc
