#include "engine/render/GlUiRenderer.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/GlWindow.h"

namespace hc {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// One UI frame drawn into a hidden window and read back before the swap.
class GlUiRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display (run under xvfb-run)";
    WindowOptions options;
    options.hidden = true;
    options.width = kWidth;
    options.height = kHeight;
    std::string error;
    window_ = GlWindow::open(options, error);
    if (!window_) GTEST_SKIP() << "no display: " << error;
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    renderer_ = std::make_unique<GlUiRenderer>(window_->dialect());
  }
  void TearDown() override {
    if (!renderer_) return;
    renderer_.reset();
    ImGui::DestroyContext();
  }

  // Draws `paint` on the foreground over a black window; RGBA rows, top first.
  template <typename Paint>
  std::vector<unsigned char> draw(Paint paint) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(kWidth, kHeight);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    paint(*ImGui::GetForegroundDrawList());
    ImGui::Render();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer_->render(*ImGui::GetDrawData());
    std::vector<unsigned char> rows(kWidth * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<unsigned char> top(rows.size());
    for (int y = 0; y < kHeight; ++y)
      std::copy_n(&rows[(kHeight - 1 - y) * kWidth * 4], kWidth * 4, &top[y * kWidth * 4]);
    return top;
  }
  static ImVec4 at(const std::vector<unsigned char>& p, int x, int y) {
    const unsigned char* c = &p[(y * kWidth + x) * 4];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
  }

  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlUiRenderer> renderer_;
};

// An opaque panel, a half-clear one over it, text and a thin soft line: each
// is drawn its own way (no blend, blend, atlas) and looks as the UI means it.
TEST_F(GlUiRendererTest, PanelsBlendAndTextComesFromTheAtlas) {
  const auto pixels = draw([](ImDrawList& d) {
    d.AddRectFilled({10, 10}, {150, 170}, IM_COL32(200, 40, 40, 255));       // opaque red
    d.AddRectFilled({80, 10}, {150, 90}, IM_COL32(255, 255, 255, 128));      // half white over it
    d.AddRectFilled({170, 10}, {310, 170}, IM_COL32(20, 40, 200, 255), 12);  // rounded blue
    d.AddText({180, 120}, IM_COL32(255, 255, 0, 255), "House Caper");
  });
  const auto near = [](ImVec4 c, ImVec4 want) {
    const float tolerance = 2.0f / 255.0f;
    return std::abs(c.x - want.x) <= tolerance && std::abs(c.y - want.y) <= tolerance &&
           std::abs(c.z - want.z) <= tolerance;
  };
  EXPECT_TRUE(near(at(pixels, 40, 120), {200 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1}));
  const ImVec4 mixed = at(pixels, 120, 50);
  EXPECT_NEAR(mixed.x, (200 + (255 - 200) * 128 / 255.0f) / 255.0f, 0.02f) << "blended over red";
  EXPECT_NEAR(mixed.y, (40 + (255 - 40) * 128 / 255.0f) / 255.0f, 0.02f);
  EXPECT_TRUE(near(at(pixels, 240, 60), {20 / 255.0f, 40 / 255.0f, 200 / 255.0f, 1}));
  EXPECT_TRUE(near(at(pixels, 171, 11), {0, 0, 0, 1})) << "the rounded corner stays clear";
  // The glyphs' strokes cover only part of their boxes in the atlas.
  const char* const text = "House Caper";
  float boxes = 0.0f;
  for (const char* c = text; *c; ++c) {
    const ImFontGlyph* g = ImGui::GetFont()->FindGlyph(static_cast<ImWchar>(*c));
    boxes += (g->X1 - g->X0) * (g->Y1 - g->Y0);
  }
  int yellow = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 170; x < kWidth; ++x) {
      const ImVec4 c = at(pixels, x, y);
      yellow += c.x > 0.8f && c.y > 0.8f && c.z < 0.4f;
    }
  EXPECT_GT(yellow, boxes * 0.1f) << "the glyphs are drawn";
  EXPECT_LT(yellow, boxes * 0.8f) << "the glyphs are shapes, not boxes";
}

}  // namespace
}  // namespace hc
