#pragma once

#include <array>
#include <memory>

#include "engine/render/GlDialect.h"
#include "engine/render/GlProgram.h"

namespace hc {

// Which of the scene shader's optional steps a frame needs.
struct SceneVariant {
  bool sunShadow = false;
  bool pointLights = false;
  bool fog = false;
  int index() const { return (sunShadow ? 1 : 0) | (pointLights ? 2 : 0) | (fog ? 4 : 0); }
};

// The scene program in each variant, compiled the first time a frame needs
// it, with its frame block and texture units tied. Needs a current GL context.
class GlScenePrograms {
 public:
  GlScenePrograms(GlDialect dialect, GLuint frameBinding, GLint materialUnit, GLint shadowUnit);

  const GlProgram& get(const SceneVariant& variant);

 private:
  GlDialect dialect_;
  GLuint frameBinding_;
  GLint materialUnit_, shadowUnit_;
  std::array<std::unique_ptr<GlProgram>, 8> programs_;
};

}  // namespace hc
