/*
 * Draws one picture of a world: gathers a frame, fills the uniform block, brings the sun's shadow
 * map up to date, then draws the view in instanced batches and the particles last. The shadow
 * program and the scene programs read the same uniform buffer through one binding point, so it is
 * filled before either draws. The reach test and the shadow map live on between frames under two
 * keys, and the view's draw list takes the reach test to tell how the sun falls on its batches.
 * Both passes end in drawBatches, which builds a mesh the first time it is asked for.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlDriver.h"
#include "engine/render/SceneShader.h"
#include "engine/render/SunView.h"

namespace hc {
namespace {

constexpr GLuint kFrameBinding = 0;
constexpr GLint kMaterialUnit = 0, kShadowUnit = 1;
constexpr float kShadowRadius = 14.0f;  // metres around the view that get sun shadows
// A cone that takes in every direction: the cosine of the angle to the axis,
// at least -1, always clears it by 1.
constexpr float kOpenCone = -2.0f;

// kFrameBlock on the CPU side; std140 lays every member out on 16 bytes here.
struct FrameBlock {
  // The struct is copied byte for byte into the uniform buffer, so the order and types here must
  // follow the block in the shader.
  glm::mat4 viewProjection;
  glm::mat4 sunViewProjection;
  glm::vec4 eye;
  glm::vec4 skyAmbient, groundAmbient, sunDirection, sunColor, fog;
  glm::vec4 pointPosition[RenderFrame::kMaxPointLights];
  glm::vec4 pointDirection[RenderFrame::kMaxPointLights];
  glm::vec4 pointColor[RenderFrame::kMaxPointLights];
};

// A cosOuter of -1 or less marks a lamp without a cone. uploadFrameBlock draws the line at the
// same value, and the two have to agree.
bool hasSpots(const RenderFrame& frame, std::size_t count) {
  return std::any_of(frame.pointLights.begin(), frame.pointLights.begin() + count,
                     [](const PointLightData& p) { return p.cosOuter > -1.0f; });
}

// The third row of the view matrix is the camera's backward axis in world space; glm indexes by
// column first, hence the walk across three columns.
glm::vec3 viewForward(const glm::mat4& view) {
  return -glm::vec3(view[0][2], view[1][2], view[2][2]);
}

}  // namespace

// Members are set up in the order the class declares them, so software_ has to stay declared ahead
// of shadowMap_, which is sized by it.
GlRenderer::GlRenderer(GlDialect dialect)
    : programs_(dialect, kFrameBinding, kMaterialUnit, kShadowUnit),
      shadowProgram_(dialect, std::string(kFrameBlock) + kInstanceInputs + kShadowVertexShader,
                     kShadowFragmentShader),
      software_(softwareRasterizer()),
      shadowMap_(software_ ? 512 : 2048, !software_),
      particles_(dialect) {
  shadowProgram_.bindBlock("Frame", kFrameBinding);
  glGenBuffers(1, &frameBlock_);
}

GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &frameBlock_);
}

void GlRenderer::render(const World& world, glm::ivec2 viewport) {
  // A window of no height would divide by zero; it gets a square aspect instead.
  const float aspect = viewport.y > 0 ? float(viewport.x) / float(viewport.y) : 1.0f;
  RenderFrame frame = gatherFrame(world, aspect);
  // The shadow pass binds a framebuffer of its own, so the caller's is remembered here and bound
  // again before the view.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // GlUiRenderer leaves depth testing and culling off, so the state is set afresh each frame. A
  // scissor left on would also cut the clear below.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);

  const bool shadows = frame.hasCamera && frame.sunShadows && frame.sunColor != glm::vec3(0.0f);
  const glm::mat4 sunView = sunViewProjection(
      frame.sunDirection, frame.eye, viewForward(frame.view), kShadowRadius, shadowMap_.size());
  uploadFrameBlock(frame, sunView);
  if (shadows)
    prepareSun(frame.items, sunView, sunOrigin(frame.sunDirection, frame.eye, kShadowRadius));

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, viewport.x, viewport.y);
  glClearColor(frame.background.r, frame.background.g, frame.background.b, 1.0f);
  // Clearing depth obeys the depth mask, so writing has to be on before the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!frame.hasCamera) return;
  // The sun and texture choices are placeholders that useBatch replaces for each batch; the rest
  // holds for the whole frame.
  const SceneVariant variant{
      SunReach::Open, SceneVariant::slotsFor(static_cast<int>(frame.pointLights.size())),
      hasSpots(frame, frame.pointLights.size()), frame.fogDensity > 0.0f, software_};
  // Without shadows the list gets no reach test, since the one kept may date from an earlier
  // frame.
  drawView(buildDrawList(frame.items, frame.projection * frame.view, frame.eye, DrawPass::View,
                         shadows ? sunReach_.get() : nullptr),
           variant);
  glBindVertexArray(0);
  particles_.draw(frame);
}

void GlRenderer::uploadFrameBlock(const RenderFrame& frame,
                                  const glm::mat4& sunViewProjection) const {
  // Zeroed, so lamp slots past the last lamp stay black: 3 lamps run in a 4-slot program and the
  // fourth has no colour.
  FrameBlock b{};
  b.viewProjection = frame.projection * frame.view;
  b.sunViewProjection = sunViewProjection;
  b.eye = glm::vec4(frame.eye, 1.0f);
  b.skyAmbient = glm::vec4(frame.skyAmbient, 1.0f);
  b.groundAmbient = glm::vec4(frame.groundAmbient, 1.0f);
  b.sunDirection = glm::vec4(glm::normalize(frame.sunDirection), 0.0f);
  b.sunColor = glm::vec4(frame.sunColor, 1.0f);
  b.fog = glm::vec4(frame.fogColor, frame.fogDensity);
  const std::size_t count = frame.pointLights.size();
  for (std::size_t i = 0; i < count; ++i) {
    const PointLightData& p = frame.pointLights[i];
    // The fourth component carries one over the range squared, so a range of 10 gives 0.01.
    b.pointPosition[i] = glm::vec4(p.position, 1.0f / (p.range * p.range));
    b.pointDirection[i] = glm::vec4(p.direction, p.cosOuter > -1.0f ? p.cosOuter : kOpenCone);
    // The scale turns the step from outer to inner cosine into 0 to 1: cosines of 0.8 and 0.9 give
    // 10. The floor keeps equal cosines from dividing by zero.
    b.pointColor[i] = glm::vec4(
        p.color, p.cosOuter > -1.0f ? 1.0f / std::max(p.cosInner - p.cosOuter, 1e-4f) : 1.0f);
  }
  glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof b, &b, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBlock_);
}

// What the sun reaches is worked out again when a wall, roof or door of
// the casters moves; the shadow map is drawn again when a caster the sun
// reaches moves. Neither changes while the neighbour walks about indoors.
void GlRenderer::prepareSun(const std::vector<DrawItem>& items, const glm::mat4& sunView,
                            const glm::vec3& sunOrigin) {
  const DrawList everyCaster = buildDrawList(items, sunView, sunOrigin, DrawPass::Shadow);
  const std::uint64_t reachKey = SunReachTest::keyOf(everyCaster.items, sunView);
  if (!sunReach_ || reachKey != sunReachKey_) {
    sunReach_ = std::make_unique<SunReachTest>(everyCaster.items, sunView);
    sunReachKey_ = reachKey;
    // The casters are picked with the reach test, so a new test makes the old map stale; a cleared
    // key brings on a redraw.
    shadowKey_ = 0;
  }
  const DrawList casters =
      buildDrawList(items, sunView, sunOrigin, DrawPass::Shadow, sunReach_.get());
  const std::uint64_t key = fingerprint(casters, sunView);
  if (key != shadowKey_) drawShadows(casters);
  shadowKey_ = key;
}

// Depth only, nudged back against the surfaces shading themselves.
void GlRenderer::drawShadows(const DrawList& casters) {
  shadowMap_.begin();
  shadowProgram_.use();
  shadowInstances_.upload(casters);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  drawBatches(casters, shadowInstances_, 0, casters.batches.size(), nullptr);
  // Left on, the offset would shift the depth of the view's surfaces as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Opaque batches, then the see-through ones blended without depth writes.
void GlRenderer::drawView(const DrawList& list, const SceneVariant& variant) {
  if (!materials_)
    materials_ = std::make_unique<GlMaterials>(software_);  // before binding: it binds too
  shadowMap_.bind(GL_TEXTURE0 + kShadowUnit);
  viewInstances_.upload(list);
  drawBatches(list, viewInstances_, 0, list.firstClearBatch, &variant);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through surfaces are still tested against the opaque depth, but must not hide one another.
  glDepthMask(GL_FALSE);
  drawBatches(list, viewInstances_, list.firstClearBatch, list.batches.size(), &variant);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Binding the shadow map switches the active unit; later code that binds a texture without
  // choosing a unit expects unit 0.
  glActiveTexture(GL_TEXTURE0);
}

// Without a variant (the depth-only shadow pass) the bound program draws
// every batch; with one, each batch's material and sun pick its program.
void GlRenderer::drawBatches(const DrawList& list, const GlInstances& instances, std::size_t from,
                             std::size_t to, const SceneVariant* variant) {
  for (std::size_t b = from; b < to; ++b) {
    const DrawBatch& batch = list.batches[b];
    if (variant) useBatch(*variant, batch);
    const GlMesh& m = mesh(batch.mesh);
    m.bind();
    instances.point(batch);
    m.drawInstanced(static_cast<GLsizei>(batch.count));
  }
}

// The variant comes by value, so the batch's own choices do not leak into the next one.
void GlRenderer::useBatch(SceneVariant variant, const DrawBatch& batch) {
  const Material material = batch.material;
  variant.sun = batch.sun;
  variant.textured = materials_->sampled(material);
  const GlProgram& program = programs_.get(variant);
  program.use();
  if (variant.textured)
    materials_->bind(material, GL_TEXTURE0 + kMaterialUnit);
  else
    glUniform3fv(program.uniform("uTint"), 1, glm::value_ptr(materials_->tint(material)));
}

// The meshes sit behind pointers, so a returned reference stays good when the vector grows.
const GlMesh& GlRenderer::mesh(const MeshKey& key) {
  for (const auto& [k, m] : meshes_)
    if (k == key) return *m;
  meshes_.emplace_back(key, std::make_unique<GlMesh>(key.build()));
  return *meshes_.back().second;
}

}  // namespace hc
