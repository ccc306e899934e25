#pragma once

#include <vector>

#include <GLES3/gl3.h>
#include <imgui.h>

#include "engine/render/GlDialect.h"
#include "engine/render/GlProgram.h"

namespace hc {

// Draws Dear ImGui's draw lists with the engine's own GL calls. A menu or a
// briefing is mostly large panels: on a software GL every pixel of them
// costs a texture lookup and a blend in a general UI shader. Here each
// triangle of a flat colour (the UI lays those on the font atlas's white
// texel) is drawn without the lookup, and opaque ones without blending;
// only text and outlines with soft edges sample the atlas and blend. The
// picture is the same. Builds the font atlas of the current ImGui context
// into a texture; needs a current GL context from construction to
// destruction.
class GlUiRenderer {
 public:
  explicit GlUiRenderer(GlDialect dialect);
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  void render(const ImDrawData& data);

 private:
  // In rising cost: a run may be drawn a dearer way than its triangles need.
  enum class Kind { Opaque, Flat, Textured };
  // Consecutive triangles of one command drawn the same way: a range of
  // the list's indices and the range of vertices they use (a software GL
  // copies every vertex a draw may use, so each draw names its own).
  struct Run {
    Kind kind;
    unsigned first, count;
    unsigned lowest, highest;
    float area;  // on screen, in display pixels
  };

  void setUp(const ImDrawData& data);
  void drawList(const ImDrawList& list, const ImDrawData& data);
  void drawRuns(GLuint texture);
  Kind kindOf(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c) const;
  void addTriangle(const ImDrawList& list, unsigned firstIndex);
  static bool joins(const Run& run, Kind kind, float area);

  GlProgram textured_, flat_;
  GLint texturedProjection_, flatProjection_;
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0, atlas_ = 0;
  ImVec2 whiteTexel_{0.0f, 0.0f};
  int framebufferHeight_ = 0;
  std::vector<Run> runs_;
};

}  // namespace hc
