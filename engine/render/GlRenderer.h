#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GlDialect.h"
#include "engine/render/GlInstances.h"
#include "engine/render/GlMaterials.h"
#include "engine/render/GlMesh.h"
#include "engine/render/GlParticles.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlScenePrograms.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"

namespace hc {

// Draws the world's live meshes and particles with OpenGL ES 3 class calls
// into the bound framebuffer: the sun's shadow map first, then the view,
// each as instanced batches of a draw list. Needs a current GL context from
// construction to destruction.
class GlRenderer final : public Renderer {
 public:
  explicit GlRenderer(GlDialect dialect);
  ~GlRenderer() override;

  void render(const World& world, glm::ivec2 viewport) override;

 private:
  void uploadFrameBlock(const RenderFrame& frame, const glm::mat4& sunViewProjection) const;
  void prepareSun(const std::vector<DrawItem>& items, const glm::mat4& sunView,
                  const glm::vec3& sunOrigin);
  void drawShadows(const DrawList& casters);
  void drawView(const DrawList& list, const SceneVariant& variant);
  void drawBatches(const DrawList& list, const GlInstances& instances, std::size_t from,
                   std::size_t to, const SceneVariant* variant);
  // The batch's program (its material's texture or tint, its share of the sun).
  void useBatch(SceneVariant variant, const DrawBatch& batch);
  const GlMesh& mesh(const MeshKey& key);

  GlScenePrograms programs_;
  GlProgram shadowProgram_;
  GLuint frameBlock_ = 0;
  bool software_;  // a software GL pays for every pixel: fewer shadow texels, lamps per vertex
  // Made for the first frame with a camera: the menus, drawn before, need no
  // materials, and the first of them shows sooner without the wait.
  std::unique_ptr<GlMaterials> materials_;
  GlShadowMap shadowMap_;
  std::uint64_t shadowKey_ = 0;  // what the shadow map holds, see fingerprint()
  std::unique_ptr<SunReachTest> sunReach_;
  std::uint64_t sunReachKey_ = 0;  // what sunReach_ was made of, see SunReachTest::keyOf
  GlInstances viewInstances_, shadowInstances_;
  std::vector<std::pair<MeshKey, std::unique_ptr<GlMesh>>> meshes_;  // built on first use
  GlParticles particles_;
};

}  // namespace hc
