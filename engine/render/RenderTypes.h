#pragma once

namespace hc {
class TypeRegistry;
// The render layer's components (MeshRenderer, Camera, Light), a type a line.
void registerRenderTypes(TypeRegistry& registry);
}  // namespace hc
