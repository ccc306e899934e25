/*
 * Turns a frame's particles into sorted squares and draws them with one indexed call. draw() has
 * buildQuads() fill vertices_, uploads them, and lets growIndices() enlarge the index buffer when
 * the count passes what it covers. Blending, culling and depth writes are set to fixed values
 * afterwards, not to what they were before: blending off, culling on, depth writes on.
 */
#include "engine/render/GlParticles.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/ParticleShader.h"

namespace hc {
namespace {
// Listed in order round the square, so that the indices 0 1 2 and 0 2 3 split it along one
// diagonal.
constexpr glm::vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
}

GlParticles::GlParticles(GlDialect dialect)
    : program_(dialect, kParticleVertexShader, kParticleFragmentShader),
      viewProjection_(program_.uniform("uViewProjection")) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(2, buffers_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  // Stays bound within vao_, which lets growIndices() fill it later without binding it again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

GlParticles::~GlParticles() {
  glDeleteBuffers(2, buffers_);
  glDeleteVertexArrays(1, &vao_);
}

void GlParticles::draw(const RenderFrame& frame) {
  if (frame.particles.empty()) return;
  buildQuads(frame);
  program_.use();
  const glm::mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  // Must run while vao_ is bound, since that decides which index buffer GL_ELEMENT_ARRAY_BUFFER
  // refers to.
  growIndices(frame.particles.size());
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // With depth writes off, overlapping squares cannot hide one another through the depth buffer
  // and blend instead.
  glDepthMask(GL_FALSE);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(frame.particles.size() * 6), GL_UNSIGNED_INT,
                 nullptr);
  // Clearing the depth buffer obeys this mask too, so leaving it off would make a later clear do
  // nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Far to near, so blending comes out right; corners along the camera's own
// right and up axes, so every square faces it.
void GlParticles::buildQuads(const RenderFrame& frame) {
  const std::vector<ParticleSprite>& sprites = frame.particles;
  // Distances are measured once per sprite rather than in each comparison, and sorting indices
  // leaves the frame's own list untouched.
  std::vector<float> depth(sprites.size());
  for (std::size_t i = 0; i < sprites.size(); ++i)
    depth[i] = glm::distance(sprites[i].position, frame.eye);
  order_.resize(sprites.size());
  std::iota(order_.begin(), order_.end(), 0u);
  std::sort(order_.begin(), order_.end(),
            [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });
  // The rows of the view matrix's rotation part are the camera's axes in world space. GLM indexes
  // by column first, so a row is read across [0], [1] and [2].
  const glm::vec3 right(frame.view[0][0], frame.view[1][0], frame.view[2][0]);
  const glm::vec3 up(frame.view[0][1], frame.view[1][1], frame.view[2][1]);
  vertices_.clear();
  for (std::uint32_t i : order_) {
    const ParticleSprite& s = sprites[i];
    // Corners lie at plus or minus 1, so half of size makes size the full side: a size of 2
    // reaches 1 from the centre along each axis.
    for (const glm::vec2& c : kCorners)
      vertices_.push_back({s.position + (right * c.x + up * c.y) * (s.size * 0.5f), c, s.color});
  }
}

// The index list only changes when more squares than ever are drawn.
void GlParticles::growIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  // Growing to at least double keeps rebuilds rare: with 100 squares covered, asking for 101 makes
  // room for 200.
  indexedQuads_ = std::max(quads, indexedQuads_ * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(indexedQuads_ * 6);
  // Square q owns vertices 4q to 4q + 3, so square 2 gives 8 9 10 and 8 10 11.
  for (std::uint32_t q = 0; q < indexedQuads_; ++q)
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace hc
