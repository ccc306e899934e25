#include "engine/render/GlRenderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/SceneShader.h"

namespace hc {
namespace {

constexpr glm::vec3 kSkyAmbient{0.42f, 0.46f, 0.54f};
constexpr glm::vec3 kGroundAmbient{0.24f, 0.22f, 0.2f};

float viewDepth(const RenderFrame& frame, const DrawItem& item) {
  return glm::length(glm::vec3(item.model[3]) - frame.eye);
}

}  // namespace

GlRenderer::GlRenderer(GlDialect dialect)
    : program_(dialect, kSceneVertexShader, kSceneFragmentShader), particles_(dialect) {
  u_ = {program_.uniform("uModel"),          program_.uniform("uViewProjection"),
        program_.uniform("uNormalMatrix"),   program_.uniform("uColor"),
        program_.uniform("uSkyAmbient"),     program_.uniform("uGroundAmbient"),
        program_.uniform("uSunDirection"),   program_.uniform("uSunColor"),
        program_.uniform("uPointCount"),     program_.uniform("uPointPosition"),
        program_.uniform("uPointDirection"), program_.uniform("uPointColor"),
        program_.uniform("uPointShape")};
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::render(const World& world, glm::ivec2 viewport) {
  const float aspect = viewport.y > 0 ? float(viewport.x) / float(viewport.y) : 1.0f;
  const RenderFrame frame = gatherFrame(world, aspect);
  glViewport(0, 0, viewport.x, viewport.y);
  glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!frame.hasCamera) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_SCISSOR_TEST);
  program_.use();
  setFrameUniforms(frame);

  // Opaque first; see-through ones after, far to near, without depth writes.
  std::vector<const DrawItem*> opaque, clear;
  for (const DrawItem& item : frame.items) (item.color.a < 1.0f ? clear : opaque).push_back(&item);
  std::sort(clear.begin(), clear.end(), [&](const DrawItem* a, const DrawItem* b) {
    return viewDepth(frame, *a) > viewDepth(frame, *b);
  });
  glDisable(GL_BLEND);
  drawItems(opaque);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  drawItems(clear);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  particles_.draw(frame);
}

void GlRenderer::setFrameUniforms(const RenderFrame& frame) const {
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(u_.skyAmbient, 1, glm::value_ptr(kSkyAmbient));
  glUniform3fv(u_.groundAmbient, 1, glm::value_ptr(kGroundAmbient));
  glUniform3fv(u_.sunDirection, 1, glm::value_ptr(frame.sunDirection));
  glUniform3fv(u_.sunColor, 1, glm::value_ptr(frame.sunColor));

  const auto count = static_cast<GLsizei>(frame.pointLights.size());
  std::vector<glm::vec3> position, direction, color, shape;
  for (const PointLightData& p : frame.pointLights) {
    position.push_back(p.position);
    direction.push_back(p.direction);
    color.push_back(p.color);
    shape.push_back({p.range, p.cosOuter, p.cosInner});
  }
  glUniform1i(u_.pointCount, count);
  if (count == 0) return;
  glUniform3fv(u_.pointPosition, count, glm::value_ptr(position[0]));
  glUniform3fv(u_.pointDirection, count, glm::value_ptr(direction[0]));
  glUniform3fv(u_.pointColor, count, glm::value_ptr(color[0]));
  glUniform3fv(u_.pointShape, count, glm::value_ptr(shape[0]));
}

void GlRenderer::drawItems(const std::vector<const DrawItem*>& items) {
  for (const DrawItem* item : items) {
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item->model));
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(item->normalMatrix));
    glUniform4fv(u_.color, 1, glm::value_ptr(item->color));
    mesh(item->mesh).draw();
  }
}

const GlMesh& GlRenderer::mesh(const MeshKey& key) {
  for (const auto& [k, m] : meshes_)
    if (k == key) return *m;
  meshes_.emplace_back(key, std::make_unique<GlMesh>(buildMesh(key.shape, key.capsuleHeight())));
  return *meshes_.back().second;
}

}  // namespace hc
