/*
 * Paints the on-screen stick, the look mark and the buttons into ImGui's background draw list,
 * reading positions and held states from the overlay and changing nothing in it. One scale taken
 * from the display height turns layout lengths and points into pixels, so the controls keep their
 * shape at any window width.
 */
#include "engine/render/TouchOverlayDrawer.h"

#include <imgui.h>

#include "engine/input/TouchOverlay.h"

namespace hc {
namespace {

constexpr ImU32 kRing = IM_COL32(255, 255, 255, 150);
constexpr ImU32 kFaintRing = IM_COL32(255, 255, 255, 70);
constexpr ImU32 kFill = IM_COL32(20, 20, 28, 90);
constexpr ImU32 kHeldFill = IM_COL32(255, 255, 255, 130);
constexpr ImU32 kKnob = IM_COL32(255, 255, 255, 170);
constexpr ImU32 kLabel = IM_COL32(255, 255, 255, 230);
constexpr ImU32 kHeldLabel = IM_COL32(20, 20, 28, 255);

// Layout units are screen heights.
struct Pixels {
  // Pixels in one layout unit, for x and y alike: on a display 720 pixels high, 0.05 becomes 36.
  float perUnit;
  ImVec2 operator()(glm::vec2 units) const { return {units.x * perUnit, units.y * perUnit}; }
  float operator()(float units) const { return units * perUnit; }
};

void drawStick(ImDrawList& draw, const TouchOverlay& overlay, const Pixels& px) {
  const float reach = px(TouchLayout::kStickRadius);
  const auto stick = overlay.stick();
  const glm::vec2 centre = stick ? stick->centre : TouchLayout::kStickRest;
  // With no finger on the stick the knob falls back to the centre, in the middle of the resting
  // ring.
  const glm::vec2 knob = stick ? stick->knob : centre;
  draw.AddCircleFilled(px(centre), reach, kFill, 48);
  draw.AddCircle(px(centre), reach, stick ? kRing : kFaintRing, 48, px(0.006f));
  draw.AddCircleFilled(px(knob), reach * 0.42f, stick ? kKnob : kFaintRing, 32);
}

void drawButton(ImDrawList& draw, ImFont* font, const TouchOverlay& overlay, std::size_t i,
                const Pixels& px) {
  // The index is not checked, so it must be below kButtons.size().
  const TouchLayout::TouchButton& button = TouchLayout::kButtons[i];
  const bool held = overlay.buttonHeld(i);
  const ImVec2 centre = px(overlay.layout().buttonCentre(i));
  const float radius = px(button.radius);
  draw.AddCircleFilled(centre, radius, held ? kHeldFill : kFill, 40);
  draw.AddCircle(centre, radius, kRing, 40, px(0.005f));
  const float size = px(0.034f);
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, button.label);
  draw.AddText(font, size, {centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f},
               held ? kHeldLabel : kLabel, button.label);
}

}  // namespace

void TouchOverlayDrawer::draw(const TouchOverlay& overlay) {
  // The background list lies behind all ImGui windows, so the controls stay under the UI whichever
  // is drawn first in the frame.
  ImDrawList& draw = *ImGui::GetBackgroundDrawList();
  const Pixels px{ImGui::GetIO().DisplaySize.y};
  drawStick(draw, overlay, px);
  if (const auto look = overlay.lookFinger())
    draw.AddCircle(px(*look), px(0.05f), kFaintRing, 32, px(0.005f));
  for (std::size_t i = 0; i < TouchLayout::kButtons.size(); ++i)
    drawButton(draw, font_, overlay, i, px);
}

}  // namespace hc
