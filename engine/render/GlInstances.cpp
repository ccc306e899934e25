/*
 * Copies a draw list's items into one vertex buffer in list order, then aims the attributes at one
 * batch's stretch of it. upload() must run before point() with the same list, because a batch's
 * first index counts into that buffer.
 */
#include "engine/render/GlInstances.h"

#include <cstddef>

namespace hc {
GlInstances::GlInstances() {
  glGenBuffers(1, &buffer_);
}

GlInstances::~GlInstances() {
  glDeleteBuffers(1, &buffer_);
}

void GlInstances::upload(const DrawList& list) {
  staged_.clear();
  for (const DrawItem* item : list.items)
    staged_.push_back({item->model, item->normalMatrix, item->color});
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staged_.size() * sizeof(Instance)),
               staged_.data(), GL_STREAM_DRAW);
}

void GlInstances::point(const DrawBatch& batch) const {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The instanced draw call takes no first instance, so the batch's start goes into the attribute
  // offsets instead.
  const std::size_t base = batch.first * sizeof(Instance);
  const auto attribute = [&](GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offset));
    glVertexAttribDivisor(location, 1);
  };
  // A matrix takes one location per column: model fills 2 to 5, normalMatrix 6 to 8, and color
  // follows at 9.
  for (GLuint column = 0; column < 4; ++column)
    attribute(2 + column, 4, offsetof(Instance, model) + column * sizeof(glm::vec4));
  for (GLuint column = 0; column < 3; ++column)
    attribute(6 + column, 3, offsetof(Instance, normalMatrix) + column * sizeof(glm::vec3));
  attribute(9, 4, offsetof(Instance, color));
}

}  // namespace hc
