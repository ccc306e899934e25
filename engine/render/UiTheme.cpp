/*
 * Writes the UI's rounding, borders and colours into the current ImGui context, which must already
 * exist, and adds its font to that context's atlas. UiMetrics needs no context: it derives one
 * scale from the screen height and a second that also carries the text size setting.
 */
#include "engine/render/UiTheme.h"

#include <algorithm>
#include <filesystem>

#include <imgui.h>

namespace hc {
namespace {

// Debian's fonts-dejavu-core; without it ImGui's built-in bitmap font is used.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

ImFont* loadFont() {
  ImGuiIO& io = ImGui::GetIO();
  // With an error code, exists() answers false on a file system error instead of throwing.
  std::error_code ignored;
  if (std::filesystem::exists(kFontPath, ignored))
    if (ImFont* font = io.Fonts->AddFontFromFileTTF(kFontPath, kUiFontPixels)) return font;
  ImFontConfig config;
  config.SizePixels = kUiFontPixels;
  return io.Fonts->AddFontDefault(&config);
}

void applyColours(ImGuiStyle& style) {
  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = ImVec4(0.95f, 0.96f, 0.98f, 1.0f);
  c[ImGuiCol_TextDisabled] = ImVec4(0.6f, 0.62f, 0.66f, 1.0f);
  c[ImGuiCol_WindowBg] = ImVec4(0.08f, 0.09f, 0.11f, 0.85f);
  c[ImGuiCol_Border] = ImVec4(1.0f, 1.0f, 1.0f, 0.12f);
  c[ImGuiCol_FrameBg] = ImVec4(0.12f, 0.13f, 0.16f, 0.9f);
  c[ImGuiCol_FrameBgHovered] = ImVec4(0.17f, 0.19f, 0.23f, 0.95f);
  c[ImGuiCol_FrameBgActive] = ImVec4(0.2f, 0.22f, 0.27f, 1.0f);
  c[ImGuiCol_TextSelectedBg] = ImVec4(0.3f, 0.55f, 0.9f, 0.45f);
  c[ImGuiCol_Button] = ImVec4(0.2f, 0.45f, 0.8f, 0.9f);
  c[ImGuiCol_ButtonHovered] = ImVec4(0.27f, 0.53f, 0.88f, 1.0f);
  c[ImGuiCol_ButtonActive] = ImVec4(0.16f, 0.38f, 0.7f, 1.0f);
}

}  // namespace

ImFont* applyUiTheme() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 8.0f;
  style.FrameRounding = 8.0f;
  style.GrabRounding = 8.0f;
  style.FrameBorderSize = 1.0f;
  style.WindowBorderSize = 0.0f;
  applyColours(style);
  return loadFont();
}

UiMetrics::UiMetrics(float screenHeight, float textSize)
    : screen_(screenHeight / 720.0f), text_(screen_ * textSize) {}

// Below a height of 360 the scaled width would drop under one pixel, so it stops there.
float UiMetrics::frameWidth() const {
  return std::max(1.0f, 2.0f * screen_);
}

// At height 1080 and text size 1, a 90 pixel button gives 90 * 0.45 / 1.5 = 27, inside 14 to 30,
// then 27 * 1.5 = 40.5 pixels. At text size 2 that becomes 81, which the last line caps at 72.
float UiMetrics::buttonLabelPixels(float buttonHeight) const {
  const float wanted = std::clamp(buttonHeight * 0.45f / screen_, 14.0f, 30.0f) * text_;
  return std::min(wanted, buttonHeight * 0.8f);
}

}  // namespace hc
