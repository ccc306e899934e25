#pragma once

#include <string_view>

#include <imgui.h>
#include <glm/vec4.hpp>

namespace hc {

class UiMetrics;

// The theme's two framed shapes, in pixels on the given draw list.

// A panel: a shadow under it, its body in `tint`, a lighter frame, and, for
// a non-empty title, a strip across its top with the title in it.
void drawPanelBox(ImDrawList& draw, ImFont* font, ImVec2 min, ImVec2 max, const glm::vec4& tint,
                  std::string_view title, const UiMetrics& metrics);

enum class ButtonState { Idle, Hovered, Held, Off };

// A button's face in `colour`: raised on a shadow, lit from above; hovered
// it brightens, held it sinks onto its shadow and darkens, switched off it
// greys. Returns the face colour the label must stand out from, and moves
// `min`/`max` to where the face was drawn.
glm::vec4 drawButtonFace(ImDrawList& draw, ImVec2& min, ImVec2& max, const glm::vec4& colour,
                         ButtonState state, const UiMetrics& metrics);

ImU32 toImColour(const glm::vec4& c);

}  // namespace hc
