#pragma once

#include <vector>

#include <GLES3/gl3.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/DrawList.h"

namespace hc {

// The per-instance attributes of one draw list (see kInstanceInputs),
// uploaded in one go each frame; each batch then points the bound mesh's
// attributes 2 to 9 at its own run. Needs a current GL context.
class GlInstances {
 public:
  GlInstances();
  ~GlInstances();
  GlInstances(const GlInstances&) = delete;
  GlInstances& operator=(const GlInstances&) = delete;

  void upload(const DrawList& list);
  // With the batch's mesh bound: attributes at the batch's first item.
  void point(const DrawBatch& batch) const;

 private:
  struct Instance {
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec4 color;
  };

  GLuint buffer_ = 0;
  std::vector<Instance> staged_;  // kept between frames to save allocations
};

}  // namespace hc
