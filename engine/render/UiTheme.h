#pragma once

struct ImFont;

namespace hc {

// The game's ImGui look: rounded widgets on dark translucent panels, and a
// large smooth font that the UI drawer scales down per element. Call once
// on a fresh ImGui context, before its font atlas is built. Returns the font
// to draw with (ImGui's own font when no system font is found).
ImFont* applyUiTheme();

// Size of the UI font as loaded; element sizes are scaled from it.
inline constexpr float kUiFontPixels = 36.0f;

}  // namespace hc
