#include "engine/render/GlScenePrograms.h"

#include <string>

#include "engine/render/SceneShader.h"

namespace hc {
namespace {

std::string defines(const SceneVariant& v) {
  std::string out;
  if (v.sunShadow) out += "#define SUN_SHADOW\n";
  if (v.pointLights) out += "#define POINT_LIGHTS\n";
  if (v.fog) out += "#define FOG\n";
  return out;
}

}  // namespace

GlScenePrograms::GlScenePrograms(GlDialect dialect, GLuint frameBinding, GLint materialUnit,
                                 GLint shadowUnit)
    : dialect_(dialect),
      frameBinding_(frameBinding),
      materialUnit_(materialUnit),
      shadowUnit_(shadowUnit) {}

const GlProgram& GlScenePrograms::get(const SceneVariant& variant) {
  std::unique_ptr<GlProgram>& program = programs_[static_cast<std::size_t>(variant.index())];
  if (program) return *program;
  const std::string head = defines(variant) + kFrameBlock;
  program = std::make_unique<GlProgram>(dialect_, head + kInstanceInputs + kSceneVertexShader,
                                        head + kSceneFragmentShader);
  program->bindBlock("Frame", frameBinding_);
  program->use();
  glUniform1i(program->uniform("uMaterials"), materialUnit_);
  glUniform1i(program->uniform("uShadow"), shadowUnit_);
  return *program;
}

}  // namespace hc
