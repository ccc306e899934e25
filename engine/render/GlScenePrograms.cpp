/*
 * Builds scene programs on demand and keeps them in an array indexed by variant. A variant becomes
 * a list of defines placed ahead of the shared shader source, and its index packs the same choices
 * into a number, so two variants that differ in source must differ in index.
 */
#include "engine/render/GlScenePrograms.h"

#include <string>

#include "engine/render/SceneShader.h"

namespace hc {
namespace {

std::string defines(const SceneVariant& v) {
  std::string out;
  if (v.sun == SunReach::Shadowed) out += "#define SUN_SHADOW\n";
  if (v.sun == SunReach::Hidden) out += "#define SUN_HIDDEN\n";
  if (v.lampSlots > 0) {
    out += "#define POINT_LIGHTS " + std::to_string(v.lampSlots) + "\n";
    out += v.lampsPerVertex ? "#define LAMPS_PER_VERTEX\n" : "#define LAMPS_PER_PIXEL\n";
  }
  if (v.spots) out += "#define SPOT_LIGHTS\n";
  if (v.fog) out += "#define FOG\n";
  if (v.textured) out += "#define MATERIAL_TEXTURE\n";
  return out;
}

}  // namespace

// Doubles from 1 until the lamps fit: 0 stays 0, 3 gives 4 and 5 gives 8.
int SceneVariant::slotsFor(int lamps) {
  int slots = 0;
  while (slots < lamps) slots = slots == 0 ? 1 : slots * 2;
  return slots;
}

// The sun takes the low two bits, four flags the next four, and the slot step the rest. Eight
// slots halve to zero in 4 steps, giving 4 << 6 = 256, so the index stays below the array's 320.
int SceneVariant::index() const {
  int slotIndex = 0;
  for (int slots = lampSlots; slots > 0; slots /= 2) ++slotIndex;
  return static_cast<int>(sun) | (fog ? 4 : 0) | (spots ? 8 : 0) | (lampsPerVertex ? 16 : 0) |
         (textured ? 32 : 0) | slotIndex << 6;
}

GlScenePrograms::GlScenePrograms(GlDialect dialect, GLuint frameBinding, GLint materialUnit,
                                 GLint shadowUnit)
    : dialect_(dialect),
      frameBinding_(frameBinding),
      materialUnit_(materialUnit),
      shadowUnit_(shadowUnit) {}

const GlProgram& GlScenePrograms::get(const SceneVariant& variant) {
  std::unique_ptr<GlProgram>& program = programs_[static_cast<std::size_t>(variant.index())];
  if (program) return *program;
  const std::string head = defines(variant) + kFrameBlock + kLampLight;
  program = std::make_unique<GlProgram>(dialect_, head + kInstanceInputs + kSceneVertexShader,
                                        head + kSceneFragmentShader);
  program->bindBlock("Frame", frameBinding_);
  // glUniform1i writes to the program in use, so this one is made current first.
  program->use();
  glUniform1i(program->uniform("uMaterial"), materialUnit_);
  glUniform1i(program->uniform("uShadow"), shadowUnit_);
  return *program;
}

}  // namespace hc
