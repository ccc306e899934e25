/*
 * Draws the UI's triangles in as few and as cheap draw calls as it can while keeping their order.
 * For each draw list it uploads the vertices and indices, then takes the commands in turn: sets
 * the scissor, sorts the triangles into runs by how they must be drawn, and issues one call per
 * run. The runs are scratch data, rebuilt for each command. Projection, blending and buffer
 * bindings are set once per frame and again after a user callback, which may have changed them.
 */
#include "engine/render/GlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace hc {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
  vTexCoord = aTexCoord;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kTexturedShader = R"(
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uAtlas, vTexCoord);
}
)";

// Gives the same colour as the textured shader where the atlas is white, since multiplying by
// white changes nothing.
constexpr const char* kFlatShader = R"(
in vec2 vTexCoord;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// Dear ImGui can be built with 16-bit or 32-bit indices; the GL type follows whichever is in use.
constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

// The pixels belong to the font atlas and are not freed here. The texture's name is stored as the
// atlas's id, which comes back through the draw commands and is turned into a GL name again in
// drawList.
GLuint makeAtlas(ImFontAtlas& fonts) {
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  fonts.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)));
  return texture;
}

}  // namespace

GlUiRenderer::GlUiRenderer(GlDialect dialect)
    : textured_(dialect, kVertexShader, kTexturedShader),
      flat_(dialect, kVertexShader, kFlatShader),
      texturedProjection_(textured_.uniform("uProjection")),
      flatProjection_(flat_.uniform("uProjection")) {
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "housecaper";
  atlas_ = makeAtlas(*io.Fonts);
  // Read after makeAtlas, because the white texel has no settled place until the atlas is built.
  whiteTexel_ = io.Fonts->TexUvWhitePixel;
  textured_.use();
  glUniform1i(textured_.uniform("uAtlas"), 0);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The index buffer binding is recorded in the bound vertex array, so the array must be bound
  // first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const auto attribute = [](GLuint at, GLint size, GLenum type, bool normalise,
                            std::size_t offset) {
    glEnableVertexAttribArray(at);
    glVertexAttribPointer(at, size, type, normalise ? GL_TRUE : GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, false, offsetof(ImDrawVert, pos));
  attribute(1, 2, GL_FLOAT, false, offsetof(ImDrawVert, uv));
  // The colour's four bytes are normalised, so 255 reaches the shader as 1.0.
  attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(ImDrawVert, col));
  glBindVertexArray(0);
}

GlUiRenderer::~GlUiRenderer() {
  // The ImGui context must still exist here; its atlas and backend name are reset so that they do
  // not point at what is going away.
  ImGui::GetIO().Fonts->SetTexID(ImTextureID{});
  ImGui::GetIO().BackendRendererName = nullptr;
  glDeleteTextures(1, &atlas_);
  const GLuint buffers[] = {vertices_, indices_};
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vao_);
}

void GlUiRenderer::render(const ImDrawData& data) {
  // A display of no size has nothing to show and would divide by zero in the projection.
  if (data.DisplaySize.x <= 0.0f || data.DisplaySize.y <= 0.0f) return;
  setUp(data);
  for (int i = 0; i < data.CmdListsCount; ++i) drawList(*data.CmdLists[i], data);

  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void GlUiRenderer::setUp(const ImDrawData& data) {
  const ImVec2 scale = data.FramebufferScale;
  // Kept for drawList, which needs it to flip the scissor. A display 720 high at scale 2 gives
  // 1440.
  framebufferHeight_ = static_cast<int>(data.DisplaySize.y * scale.y);
  glViewport(0, 0, static_cast<GLsizei>(data.DisplaySize.x * scale.x), framebufferHeight_);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors: the source's alpha is added whole rather than multiplied by itself.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Display coordinates, y down, onto the clip square.
  const float l = data.DisplayPos.x, r = l + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = t + data.DisplaySize.y;
  // Stored column by column. For a 1280 by 720 display at the origin, x runs from -1 at 0 to 1 at
  // 1280, and y from 1 at 0 down to -1 at 720.
  const float projection[16] = {
      2.0f / (r - l), 0.0f, 0.0f, 0.0f,  0.0f, 2.0f / (t - b),    0.0f,
      0.0f,           0.0f, 0.0f, -1.0f, 0.0f, (r + l) / (l - r), (t + b) / (b - t),
      0.0f,           1.0f};
  textured_.use();
  glUniformMatrix4fv(texturedProjection_, 1, GL_FALSE, projection);
  flat_.use();
  glUniformMatrix4fv(flatProjection_, 1, GL_FALSE, projection);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);  // holds the index buffer; the vertex buffer binding is not its own
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
}

void GlUiRenderer::drawList(const ImDrawList& list, const ImDrawData& data) {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
               list.VtxBuffer.Data, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
               list.IdxBuffer.Data, GL_STREAM_DRAW);
  const ImVec2 origin = data.DisplayPos, scale = data.FramebufferScale;
  for (const ImDrawCmd& command : list.CmdBuffer) {
    if (command.UserCallback) {
      // The reset value is a marker, not a function to call; it asks just for the setup that
      // follows either way.
      if (command.UserCallback != ImDrawCallback_ResetRenderState)
        command.UserCallback(&list, &command);
      setUp(data);
      continue;
    }
    // The clip rectangle holds left, top, right and bottom in display coordinates; it is moved to
    // the display's origin and scaled to framebuffer pixels.
    const ImVec2 min{(command.ClipRect.x - origin.x) * scale.x,
                     (command.ClipRect.y - origin.y) * scale.y};
    const ImVec2 max{(command.ClipRect.z - origin.x) * scale.x,
                     (command.ClipRect.w - origin.y) * scale.y};
    // An empty rectangle shows nothing, and a negative size would be a GL error.
    if (max.x <= min.x || max.y <= min.y) continue;
    // GL counts scissor rows from the bottom: with a height of 720 and a clip bottom at 200, the
    // box starts at 520.
    glScissor(static_cast<GLint>(min.x), static_cast<GLint>(framebufferHeight_ - max.y),
              static_cast<GLsizei>(max.x - min.x), static_cast<GLsizei>(max.y - min.y));
    // Runs do not cross commands, as the scissor and texture may differ between them.
    runs_.clear();
    for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; i += 3)
      addTriangle(list, i);
    drawRuns(static_cast<GLuint>(reinterpret_cast<std::intptr_t>(command.GetTexID())));
  }
}

// Runs are drawn in the order they were collected, so later triangles still cover earlier ones.
void GlUiRenderer::drawRuns(GLuint texture) {
  for (const Run& run : runs_) {
    if (run.kind == Kind::Textured) {
      textured_.use();
      glBindTexture(GL_TEXTURE_2D, texture);
    } else {
      flat_.use();
    }
    if (run.kind == Kind::Opaque)
      glDisable(GL_BLEND);
    else
      glEnable(GL_BLEND);
    // The lowest and highest vertex are a promise to GL that no index in the run falls outside
    // them.
    glDrawRangeElements(GL_TRIANGLES, run.lowest, run.highest, static_cast<GLsizei>(run.count),
                        kIndexType, reinterpret_cast<const void*>(run.first * sizeof(ImDrawIdx)));
  }
}

// A triangle joins the last run when they are drawn alike, or when drawing
// one of them the dearer way costs less than a draw of its own: a glyph
// between two panels does not split them, a panel under a line of text
// stays cheap.
void GlUiRenderer::addTriangle(const ImDrawList& list, unsigned firstIndex) {
  const ImDrawVert* v[3];
  for (unsigned k = 0; k < 3; ++k)
    v[k] = &list.VtxBuffer[list.IdxBuffer[static_cast<int>(firstIndex + k)]];
  const Kind kind = kindOf(*v[0], *v[1], *v[2]);
  // Half the cross product of two edges, without its sign: corners (0,0), (100,0) and (0,40) give
  // 2000.
  const float area = 0.5f * std::abs((v[1]->pos.x - v[0]->pos.x) * (v[2]->pos.y - v[0]->pos.y) -
                                     (v[2]->pos.x - v[0]->pos.x) * (v[1]->pos.y - v[0]->pos.y));
  // A new run starts with its lowest at the largest value and its highest at 0, so the first
  // vertex sets both.
  if (runs_.empty() || !joins(runs_.back(), kind, area))
    runs_.push_back({kind, firstIndex, 0, ~0u, 0, 0.0f});
  Run& run = runs_.back();
  // The run takes the dearer of the two kinds, which can draw the cheaper triangles correctly too.
  // This relies on the order of the enum.
  run.kind = std::max(run.kind, kind);
  run.count += 3;
  run.area += area;
  for (const ImDrawVert* vertex : v) {
    const auto at = static_cast<unsigned>(vertex - list.VtxBuffer.Data);
    run.lowest = std::min(run.lowest, at);
    run.highest = std::max(run.highest, at);
  }
}

// What counts is the area that would be drawn dearer than it needs. Text joins an opaque run of
// 3000 pixels and makes it all textured; an opaque triangle of 5000 after text starts a new run.
bool GlUiRenderer::joins(const Run& run, Kind kind, float area) {
  // About what a draw call costs a software GL, in pixels drawn the dearer way.
  constexpr float kPixelsPerDraw = 4000.0f;
  if (kind == run.kind) return true;
  return (kind > run.kind ? run.area : area) < kPixelsPerDraw;
}

// A triangle is flat when all three corners sit on the white texel, opaque
// when it is flat and all three are fully opaque.
GlUiRenderer::Kind GlUiRenderer::kindOf(const ImDrawVert& a, const ImDrawVert& b,
                                        const ImDrawVert& c) const {
  bool flat = true, opaque = true;
  for (const ImDrawVert* v : {&a, &b, &c}) {
    // Exact comparison is enough, as ImGui copies this coordinate unchanged into the vertices of
    // flat shapes.
    flat = flat && v->uv.x == whiteTexel_.x && v->uv.y == whiteTexel_.y;
    opaque = opaque && (v->col >> IM_COL32_A_SHIFT & 0xFF) == 0xFF;
  }
  if (!flat) return Kind::Textured;
  return opaque ? Kind::Opaque : Kind::Flat;
}

}  // namespace hc
