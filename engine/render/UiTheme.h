#pragma once

#include <glm/vec4.hpp>

struct ImFont;

namespace hc {

// The game's ImGui look: rounded widgets on dark translucent panels, and a
// large smooth font that the UI drawer scales down per element. Call once
// on a fresh ImGui context, before its font atlas is built. Returns the font
// to draw with (ImGui's own font when no system font is found).
ImFont* applyUiTheme();

// Size of the UI font as loaded; element sizes are scaled from it.
inline constexpr float kUiFontPixels = 36.0f;

// The theme's pixel sizes on one screen. They are given for a screen 720
// pixels high and follow the screen's height; those that carry words also
// follow the player's text size setting, so a larger text size makes the
// words, and the title strips that hold them, larger.
class UiMetrics {
 public:
  UiMetrics(float screenHeight, float textSize);

  float screen() const { return screen_; }  // pixels per pixel of a 720-line screen
  float textScale() const { return text_; }

  // A scene's font size on this screen.
  float fontPixels(float sceneFontSize) const { return sceneFontSize * text_; }
  // Text never shrinks below this to fit its box.
  float smallestFontPixels() const { return 11.0f * screen_; }

  float cornerRadius() const { return 12.0f * screen_; }
  float frameWidth() const;
  float shadowDrop() const { return 4.0f * screen_; }
  float padding() const { return 14.0f * screen_; }

  float titlePixels() const { return 24.0f * text_; }
  float titleStripHeight() const { return titlePixels() + 2.0f * 9.0f * screen_; }

  // A button's label: the player's text size, as far as it still fits the
  // button's height.
  float buttonLabelPixels(float buttonHeight) const;

 private:
  float screen_;
  float text_;
};

// The theme's colours; a panel's own colour tints its strip and frame.
namespace UiColours {
inline constexpr glm::vec4 kTitle{1.0f, 0.86f, 0.35f, 1.0f};
inline constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.35f};
inline constexpr glm::vec4 kFocus{1.0f, 0.9f, 0.4f, 1.0f};
}  // namespace UiColours

}  // namespace hc
