/*
 * Passes one registry to each render component's own registerType, so a further component needs
 * its call added here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace hc {

void registerRenderTypes(TypeRegistry& r) {
  MeshRenderer::registerType(r);
  Camera::registerType(r);
  Light::registerType(r);
  Environment::registerType(r);
}

}  // namespace hc
