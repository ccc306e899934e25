#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace hc {

void registerRenderTypes(TypeRegistry& r) {
  r.add<MeshRenderer>("MeshRenderer")
      .field("shape", &MeshRenderer::shape)
      .field("size", &MeshRenderer::size)
      .field("color", &MeshRenderer::color);
  r.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("near", &Camera::nearPlane)
      .field("far", &Camera::farPlane)
      .field("depth", &Camera::depth)
      .field("background", &Camera::background);
  r.add<Light>("Light")
      .field("lightType", &Light::type)  // "type" names the component itself
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spotAngle", &Light::spotAngle);
}

}  // namespace hc
