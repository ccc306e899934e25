#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/GlDialect.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlParticles.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace hc {

// Draws the world's live meshes and particles with OpenGL ES 3 class calls into the bound
// framebuffer. Needs a current GL context from construction to destruction.
class GlRenderer final : public Renderer {
 public:
  explicit GlRenderer(GlDialect dialect);
  ~GlRenderer() override;

  void render(const World& world, glm::ivec2 viewport) override;

 private:
  struct Uniforms {
    GLint model, viewProjection, normalMatrix, color;
    GLint skyAmbient, groundAmbient, sunDirection, sunColor;
    GLint pointCount, pointPosition, pointDirection, pointColor, pointShape;
  };

  void setFrameUniforms(const RenderFrame& frame) const;
  void drawItems(const std::vector<const DrawItem*>& items);
  const GlMesh& mesh(const MeshKey& key);

  GlProgram program_;
  Uniforms u_{};
  std::vector<std::pair<MeshKey, std::unique_ptr<GlMesh>>> meshes_;  // built on first use
  GlParticles particles_;
};

}  // namespace hc
