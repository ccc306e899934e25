/*
 * Draws small pictures as fixed stacks of ImGui shapes, later shapes lying over earlier ones.
 * drawUiPicture finds a painter by name in a table and runs it, so a new picture needs a function
 * of the same signature and a row there. Positions are fractions of a box and sizes scale with it.
 * Nothing is kept between calls: the stars come from hashed indices and the spinner from the time
 * passed in.
 */
#include "engine/render/UiPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace hc {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

struct Box {
  ImVec2 min, max;
  float w() const { return max.x - min.x; }
  float h() const { return max.y - min.y; }
  // A point given as fractions of the box.
  ImVec2 at(float fx, float fy) const { return {min.x + fx * w(), min.y + fy * h()}; }
};

// The largest square centred in the rectangle, so pictures keep their shape.
Box squareIn(ImVec2 min, ImVec2 max, float fill) {
  // A 200 by 100 rectangle at the origin with a fill of 0.62 gives a side of 62, from (69, 19) to
  // (131, 81).
  const float side = std::min(max.x - min.x, max.y - min.y) * fill;
  const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
  return {{c.x - side * 0.5f, c.y - side * 0.5f}, {c.x + side * 0.5f, c.y + side * 0.5f}};
}

void padlock(ImDrawList& d, ImVec2 min, ImVec2 max) {
  const Box b = squareIn(min, max, 0.62f);
  const ImU32 steel = IM_COL32(214, 220, 232, 255);
  const ImU32 shade = IM_COL32(150, 158, 176, 255);
  const float s = b.w();
  // The shackle: a thick arch over the body.
  d.PathArcTo(b.at(0.5f, 0.42f), s * 0.24f, std::numbers::pi_v<float>, kTau, 24);
  // With y pointing down, the angles from pi to two pi are the upper half of the circle. Flags of
  // 0 leave the path open, so no line joins its ends.
  d.PathStroke(steel, 0, s * 0.11f);
  // The arch ends at 0.5 - 0.24 = 0.26 and 0.5 + 0.24 = 0.74. The legs carry it on to 0.5, just
  // below the body's top at 0.48, so no gap shows.
  d.AddLine(b.at(0.26f, 0.42f), b.at(0.26f, 0.5f), steel, s * 0.11f);
  d.AddLine(b.at(0.74f, 0.42f), b.at(0.74f, 0.5f), steel, s * 0.11f);
  d.AddRectFilled(b.at(0.12f, 0.48f), b.at(0.88f, 1.0f), IM_COL32(232, 178, 46, 255), s * 0.1f);
  d.AddRectFilled(b.at(0.12f, 0.86f), b.at(0.88f, 1.0f), IM_COL32(196, 140, 28, 255), s * 0.1f,
                  ImDrawFlags_RoundCornersBottom);
  d.AddCircleFilled(b.at(0.5f, 0.68f), s * 0.075f, IM_COL32(70, 48, 12, 255));
  d.AddRectFilled(b.at(0.47f, 0.7f), b.at(0.53f, 0.84f), IM_COL32(70, 48, 12, 255));
  d.AddRect(b.at(0.12f, 0.48f), b.at(0.88f, 1.0f), shade, s * 0.1f, 0, std::max(1.0f, s * 0.02f));
}

void coin(ImDrawList& d, ImVec2 min, ImVec2 max) {
  const Box b = squareIn(min, max, 0.9f);
  const ImVec2 c = b.at(0.5f, 0.5f);
  const float r = b.w() * 0.5f;
  // A darker disc, set lower by 8 percent of the radius, goes first; the part the bright disc
  // leaves uncovered reads as the coin's edge.
  d.AddCircleFilled({c.x, c.y + r * 0.08f}, r, IM_COL32(176, 112, 18, 255), 32);
  d.AddCircleFilled(c, r, IM_COL32(250, 196, 48, 255), 32);
  d.AddCircle(c, r * 0.72f, IM_COL32(214, 150, 30, 255), 32, std::max(1.0f, r * 0.12f));
  d.AddCircleFilled({c.x - r * 0.3f, c.y - r * 0.32f}, r * 0.14f, IM_COL32(255, 240, 180, 220));
}

void window(ImDrawList& d, const Box& b, float fx, float fy) {
  d.AddRectFilled(b.at(fx, fy), b.at(fx + 0.16f, fy + 0.14f), IM_COL32(255, 214, 110, 255));
  d.AddLine(b.at(fx + 0.08f, fy), b.at(fx + 0.08f, fy + 0.14f), IM_COL32(120, 70, 30, 255),
            std::max(1.0f, b.w() * 0.012f));
}

void house(ImDrawList& d, ImVec2 min, ImVec2 max) {
  const Box b = squareIn(min, max, 1.0f);
  d.AddRectFilled(b.at(0.68f, 0.12f), b.at(0.8f, 0.36f), IM_COL32(92, 52, 44, 255));  // chimney
  // The roof goes over the chimney's foot, and the wall, starting at 0.44, over the roof's base at
  // 0.46.
  d.AddTriangleFilled(b.at(0.04f, 0.46f), b.at(0.5f, 0.08f), b.at(0.96f, 0.46f),
                      IM_COL32(150, 54, 46, 255));
  d.AddRectFilled(b.at(0.12f, 0.44f), b.at(0.88f, 0.98f), IM_COL32(224, 206, 170, 255));
  d.AddRectFilled(b.at(0.12f, 0.44f), b.at(0.88f, 0.5f), IM_COL32(110, 40, 36, 255));
  window(d, b, 0.2f, 0.56f);
  window(d, b, 0.64f, 0.56f);
  d.AddRectFilled(b.at(0.42f, 0.66f), b.at(0.58f, 0.98f), IM_COL32(96, 58, 34, 255), b.w() * 0.02f,
                  ImDrawFlags_RoundCornersTop);
  d.AddCircleFilled(b.at(0.545f, 0.83f), b.w() * 0.012f, IM_COL32(240, 200, 90, 255));
  d.AddCircleFilled(b.at(0.5f, 0.3f), b.w() * 0.05f, IM_COL32(255, 214, 110, 255));  // attic
}

// A fixed scatter of stars: the same sky every frame.
float scatter(int i, int salt) {
  // Unsigned arithmetic, because these products overflow and only unsigned overflow is defined to
  // wrap. `salt` gives one star several unrelated values.
  std::uint32_t v =
      static_cast<std::uint32_t>(i) * 0x9E3779B9u + static_cast<std::uint32_t>(salt) * 0x85EBCA6Bu;
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  v ^= v >> 16;
  // The low 16 bits over 65535 give a value from 0 to 1, both included.
  return static_cast<float>(v & 0xFFFFu) / 65535.0f;
}

// The sky's colour at a height (0 top, 1 bottom).
ImU32 skyAt(float fy) {
  // Halfway down, red is 12 + 46 * 0.5 = 35.
  const auto mix = [fy](int top, int bottom) {
    return static_cast<int>(static_cast<float>(top) + (bottom - top) * fy);
  };
  return IM_COL32(mix(12, 58), mix(16, 34), mix(44, 78), 255);
}

void nightBackdrop(ImDrawList& d, ImVec2 min, ImVec2 max) {
  const Box b{min, max};
  // ImGui takes the corners clockwise from the upper left, so the first two get the top colour.
  d.AddRectFilledMultiColor(min, max, skyAt(0.0f), skyAt(0.0f), skyAt(1.0f), skyAt(1.0f));
  const float unit = std::min(b.w(), b.h());
  for (int i = 0; i < 70; ++i) {
    // The factor keeps the stars in the upper 70 percent, above the hedges.
    const ImVec2 p = b.at(scatter(i, 1), scatter(i, 2) * 0.7f);
    const auto alpha = static_cast<int>(90 + 160 * scatter(i, 3));
    d.AddCircleFilled(p, unit * (0.0012f + 0.0022f * scatter(i, 4)),
                      IM_COL32(255, 255, 235, alpha));
  }
  constexpr float kMoonY = 0.27f;
  const ImVec2 moon = b.at(0.93f, kMoonY);
  d.AddCircleFilled(moon, unit * 0.075f, IM_COL32(250, 240, 200, 255), 40);
  // A second disc in the sky's colour near that height covers most of the moon and leaves a
  // crescent. Both take their height from kMoonY, so moving the moon keeps the colours matched.
  d.AddCircleFilled({moon.x + unit * 0.03f, moon.y - unit * 0.012f}, unit * 0.066f,
                    skyAt(kMoonY - 0.012f), 40);
  // Rolling hedges along the bottom.
  for (int i = 0; i <= 12; ++i)
    d.AddCircleFilled(b.at(static_cast<float>(i) / 12.0f, 0.97f), unit * 0.09f,
                      IM_COL32(18, 42, 34, 255), 24);
  d.AddRectFilled(b.at(0.0f, 0.95f), max, IM_COL32(14, 30, 26, 255));
}

}  // namespace

bool drawUiPicture(ImDrawList& draw, std::string_view name, ImVec2 min, ImVec2 max) {
  using Painter = void (*)(ImDrawList&, ImVec2, ImVec2);
  static constexpr std::pair<std::string_view, Painter> kPictures[] = {
      {"padlock", padlock}, {"coin", coin}, {"house", house}, {"backdrop-night", nightBackdrop}};
  // Names must match exactly, including case.
  for (const auto& [known, paint] : kPictures)
    if (known == name) {
      paint(draw, min, max);
      return true;
    }
  return false;
}

void drawActivitySpinner(ImDrawList& draw, ImVec2 centre, float radius, double seconds) {
  constexpr int kDots = 12;
  // One turn a second: at 0.5 seconds the lead is dot 6.
  const int lead = static_cast<int>(std::fmod(seconds * kDots, kDots));
  for (int i = 0; i < kDots; ++i) {
    const float angle = kTau * static_cast<float>(i) / kDots;
    // Adding kDots keeps the dividend positive. With the lead at 2, dot 5 is (2 - 5 + 12) % 12 = 9
    // behind, so its fade is 0.25 and its alpha 93.
    const int behind = (lead - i + kDots) % kDots;  // 0: the bright end
    const float fade = 1.0f - static_cast<float>(behind) / kDots;
    const ImVec2 p{centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius};
    draw.AddCircleFilled(p, radius * (0.1f + 0.08f * fade),
                         IM_COL32(255, 255, 255, static_cast<int>(40 + 215 * fade)));
  }
}

}  // namespace hc
