/*
 * Paints panel boxes and button faces as stacked rectangles, from the shadow at the back to the
 * edge lines in front. The shades of a box are mostly derived from the one colour the caller
 * gives, and sizes come from UiMetrics. drawButtonFace also reports back through its corners and
 * its result, which the caller needs to place and colour the label.
 */
#include "engine/render/UiShapes.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/render/UiTheme.h"

namespace hc {
namespace {

glm::vec4 shade(const glm::vec4& c, float toWhite, float factor) {
  // Mixes towards white first, then scales; alpha is untouched. A channel of 0.4 becomes 0.49 with
  // toWhite 0.15, or 0.32 with factor 0.8 alone.
  const glm::vec3 rgb = glm::mix(glm::vec3(c), glm::vec3(1.0f), toWhite) * factor;
  return {rgb, c.a};
}

glm::vec4 withAlpha(glm::vec4 c, float alpha) {
  c.a = alpha;
  return c;
}

void drawTitleStrip(ImDrawList& draw, ImFont* font, ImVec2 min, ImVec2 max, const glm::vec4& tint,
                    std::string_view title, const UiMetrics& m) {
  // At most half the box, so a low panel keeps room below its title.
  const float height = std::min(m.titleStripHeight(), (max.y - min.y) * 0.5f);
  const ImVec2 stripMax{max.x, min.y + height};
  draw.AddRectFilled(min, stripMax, toImColour(withAlpha(shade(tint, 0.22f, 1.0f), 0.97f)),
                     m.cornerRadius(), ImDrawFlags_RoundCornersTop);
  draw.AddLine({min.x, stripMax.y}, stripMax, toImColour(UiColours::kTitle), m.frameWidth());
  const float px = std::min(m.titlePixels(), height * 0.8f);
  // A string_view need not end in a terminator, so both ends are passed to AddText.
  const char* begin = title.data();
  const char* end = begin + title.size();
  const ImVec2 at{min.x + m.padding(), min.y + (height - px) * 0.5f};
  draw.AddText(font, px, {at.x + m.screen(), at.y + m.screen()}, toImColour(UiColours::kShadow),
               begin, end);
  draw.AddText(font, px, at, toImColour(UiColours::kTitle), begin, end);
}

}  // namespace

ImU32 toImColour(const glm::vec4& c) {
  return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

void drawPanelBox(ImDrawList& draw, ImFont* font, ImVec2 min, ImVec2 max, const glm::vec4& tint,
                  std::string_view title, const UiMetrics& m) {
  const float rounding = m.cornerRadius();
  const float drop = 2.0f * m.shadowDrop();
  draw.AddRectFilled({min.x + drop * 0.5f, min.y + drop}, {max.x + drop * 0.5f, max.y + drop},
                     toImColour(UiColours::kShadow), rounding + drop);
  draw.AddRectFilled(min, max, toImColour(tint), rounding);
  if (!title.empty()) drawTitleStrip(draw, font, min, max, tint, title, m);
  // Drawn last, so the border also runs over the title strip.
  draw.AddRect(min, max, toImColour(withAlpha(shade(tint, 0.45f, 1.0f), 0.8f)), rounding, 0,
               m.frameWidth());
}

glm::vec4 drawButtonFace(ImDrawList& draw, ImVec2& min, ImVec2& max, const glm::vec4& colour,
                         ButtonState state, const UiMetrics& m) {
  glm::vec4 face = colour;
  if (state == ButtonState::Hovered) face = shade(colour, 0.15f, 1.0f);
  if (state == ButtonState::Held) face = shade(colour, 0.0f, 0.8f);
  // The mix takes alpha along with the colour: an opaque button ends at 0.3 + 0.315 = 0.615 and
  // lets the background show through.
  if (state == ButtonState::Off) face = shade(glm::mix(colour, glm::vec4(0.45f), 0.7f), 0.0f, 0.7f);

  // Half the height at most, which makes a low button's ends round.
  const float rounding = std::min(m.cornerRadius(), (max.y - min.y) * 0.5f);
  const float drop = m.shadowDrop();
  draw.AddRectFilled({min.x, min.y + drop}, {max.x, max.y + drop},
                     toImColour(withAlpha(shade(colour, 0.0f, 0.35f), 0.9f * face.a)), rounding);
  // Comes after the shadow is drawn, so the shadow stays put while the face moves three quarters
  // of the way down to it. The corners are references, so the caller's copies move too.
  if (state == ButtonState::Held) {  // pressed in: the face sinks onto its shadow
    min.y += drop * 0.75f;
    max.y += drop * 0.75f;
  }
  draw.AddRectFilled(min, max, toImColour(face), rounding);
  // Light from above: a sheen over the upper half, a bright edge along the top.
  const ImVec2 middle{max.x, min.y + (max.y - min.y) * 0.5f};
  draw.AddRectFilled(min, middle, toImColour({1.0f, 1.0f, 1.0f, 0.1f * face.a}), rounding,
                     ImDrawFlags_RoundCornersTop);
  const float edge = state == ButtonState::Hovered ? 0.55f : 0.25f;
  draw.AddRect(min, max, toImColour({1.0f, 1.0f, 1.0f, edge * face.a}), rounding, 0,
               m.frameWidth() * 0.75f);
  return face;
}

}  // namespace hc
