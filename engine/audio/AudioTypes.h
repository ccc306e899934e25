#pragma once

namespace hc {
class TypeRegistry;
// Registers AudioSource with its scene fields and the bindable Play and Stop,
// and ContactSound.
void registerAudioTypes(TypeRegistry& registry);
}  // namespace hc
