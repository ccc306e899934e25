#pragma once

#include <GLES3/gl3.h>

#include "engine/render/MeshBuilder.h"

namespace hc {

// A mesh uploaded once into GL buffers: position at attribute 0, normal at 1.
class GlMesh {
 public:
  explicit GlMesh(const MeshData& data);
  ~GlMesh();
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;

  // Binds the mesh's vertex array: per-instance attributes are pointed after this.
  void bind() const;
  void drawInstanced(GLsizei instances) const;

 private:
  GLuint vao_ = 0;
  GLuint buffers_[2] = {0, 0};
  GLsizei indexCount_ = 0;
};

}  // namespace hc
