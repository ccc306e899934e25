#pragma once

#include <array>
#include <memory>

#include "engine/render/GlDialect.h"
#include "engine/render/GlProgram.h"
#include "engine/render/SunReach.h"

namespace hc {

// Which of the scene shader's optional steps a frame needs. Lamps come in
// slot counts of 0, 1, 2, 4 or 8, so that few programs serve every count,
// and are lit per pixel or, where a software GL cannot afford that, per
// vertex. The sun is taken whole, through its shadow map or not at all
// (see SunReach). Items of the plain material wear their colour alone and sample
// no texture: on a software GL the lookup is a third of a pixel's cost.
struct SceneVariant {
  static constexpr int kSlotCounts = 5;

  SunReach sun = SunReach::Open;
  int lampSlots = 0;
  bool spots = false;
  bool fog = false;
  bool lampsPerVertex = false;
  bool textured = true;

  // The smallest slot count that holds `lamps`.
  static int slotsFor(int lamps);
  int index() const;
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
  std::array<std::unique_ptr<GlProgram>, 64 * SceneVariant::kSlotCounts> programs_;
};

}  // namespace hc
