/*
 * Binds each of the component's fields to the name under which the type registry knows it, all in
 * one chained registration.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/TypeRegistry.h"

namespace hc {

void MeshRenderer::registerType(TypeRegistry& r) {
  r.add<MeshRenderer>("MeshRenderer")
      .field("shape", &MeshRenderer::shape)
      .field("size", &MeshRenderer::size)
      .field("color", &MeshRenderer::color)
      .field("material", &MeshRenderer::material)
      .field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace hc
