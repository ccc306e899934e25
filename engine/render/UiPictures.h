#pragma once

#include <string_view>

#include <imgui.h>

namespace hc {

// The pictures the UI model names as sprites, drawn as vector shapes until
// the game ships image files: "padlock", "coin", "house", "backdrop-night".
// Each is fitted into the rectangle and keeps its own colours. Returns false
// for a name it does not know.
bool drawUiPicture(ImDrawList& draw, std::string_view name, ImVec2 min, ImVec2 max);

// The platform's activity spinner: a ring of dots whose bright end turns
// with `seconds`.
void drawActivitySpinner(ImDrawList& draw, ImVec2 centre, float radius, double seconds);

}  // namespace hc
