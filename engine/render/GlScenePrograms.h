#pragma once

#include <array>
#include <memory>

#include "engine/render/GlDialect.h"
#include "engine/render/GlProgram.h"

namespace hc {

// Which of the scene shader's optional steps a frame needs. Lamps come in
// slot counts of 0, 1, 2, 4 or 8, so that few programs serve every count,
// and are lit per pixel or, where a software GL cannot afford that, per
// vertex.
struct SceneVariant {
  static constexpr int kSlotCounts = 5;

  bool sunShadow = false;
  int lampSlots = 0;
  bool spots = false;
  bool fog = false;
  bool lampsPerVertex = false;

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
  std::array<std::unique_ptr<GlProgram>, 16 * SceneVariant::kSlotCounts> programs_;
};

}  // namespace hc
