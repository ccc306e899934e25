/*
 * Draws the minimap straight into ImGui's background list, so it lies behind any ImGui window and
 * must be called within an ImGui frame. Each call asks the world for its map source and input
 * service afresh and keeps nothing between frames. Disc, rim, marks and player arrow go down in
 * that order, later ones covering earlier ones.
 */
#include "engine/render/MinimapDrawer.h"

#include <imgui.h>

#include "engine/input/Input.h"
#include "engine/render/MapOverlay.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

constexpr float kRadius = 0.1f;  // of the window's height
constexpr float kTop = 0.1f;     // below the score
constexpr float kMargin = 0.02f;

// A world without an Input service counts as not in play, and so does a time scale of zero, which
// hides the map while time stands still.
bool inPlay(const World& world) {
  const Input* input = world.service<Input>();
  return input && input->controlsLive() && world.time().timeScale() > 0.0f;
}

unsigned packed(const glm::vec4& c) {
  return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

}  // namespace

void MinimapDrawer::draw(const World& world) const {
  const MapOverlaySource* source = world.service<MapOverlaySource>();
  if (!source || !inPlay(world)) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  const float r = kRadius * display.y;
  // The side margin is also taken from the height, so the corner layout keeps its proportions at
  // any window width. At 1280 by 720, r is 72 and the centre is (1193.6, 144).
  const ImVec2 centre(display.x - kMargin * display.y - r, (kTop + kRadius) * display.y);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  list.AddCircleFilled(centre, r, IM_COL32(16, 22, 30, 170), 48);
  list.AddCircle(centre, r, IM_COL32(235, 235, 240, 200), 48, 0.02f * r);
  // A mark at distance 1 is centred at 0.92 of the radius, just inside the rim. Both map and
  // screen have y down, so no flip is needed.
  for (const MapMark& mark : source->marks(world))
    drawMark(list, mark.icon, centre.x + mark.at.x * r * 0.92f, centre.y + mark.at.y * r * 0.92f,
             0.09f * r, packed(mark.color));
  const float a = 0.12f * r;  // the player, pointing the way they look
  list.AddTriangleFilled({centre.x, centre.y - a * 1.3f}, {centre.x - a, centre.y + a},
                         {centre.x + a, centre.y + a}, IM_COL32(255, 255, 255, 240));
}

// `size` is a dot's radius; the other shapes stretch it by up to 1.4. Outlines follow their fills
// so that they stay visible.
void MinimapDrawer::drawMark(ImDrawList& list, const std::string& kind, float x, float y,
                             float size, unsigned color) {
  const ImU32 edge = IM_COL32(0, 0, 0, 200);
  if (kind == "checkpoint") {
    list.AddQuadFilled({x, y - size * 1.4f}, {x + size * 1.4f, y}, {x, y + size * 1.4f},
                       {x - size * 1.4f, y}, color);
    list.AddQuad({x, y - size * 1.4f}, {x + size * 1.4f, y}, {x, y + size * 1.4f},
                 {x - size * 1.4f, y}, edge);
  } else if (kind == "goal") {
    list.AddRectFilled({x - size * 1.3f, y - size * 1.3f}, {x + size * 1.3f, y + size * 1.3f},
                       color);
    list.AddRect({x - size * 1.3f, y - size * 1.3f}, {x + size * 1.3f, y + size * 1.3f}, edge);
  } else if (kind == "alarm") {
    list.AddTriangleFilled({x, y - size * 1.4f}, {x - size * 1.3f, y + size},
                           {x + size * 1.3f, y + size}, color);
  } else {
    list.AddCircleFilled({x, y}, size, color, 12);
    list.AddCircle({x, y}, size, edge, 12);
  }
}

}  // namespace hc
