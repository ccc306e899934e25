#include "engine/render/OcclusionPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace hc {
namespace {

constexpr float kNothing = std::numeric_limits<float>::max();
// Metres: walls and the pieces beside and over doorways, floors, doors.
constexpr float kOccluderLength = 0.8f;
constexpr float kOccluderWidth = 0.4f;
// Items wider than this many cells on screen are tested face by face.
constexpr int kLargeCells = 6;
// How much nearer than an item a surface must be to hide it: a cell holds
// the depth at its centre only, and a slanting wall is nearer on one side
// of the cell than the other. A perspective view's cells grow with
// distance; the sun's straight-on ones are some 9 cm everywhere.
constexpr float kMarginMetres = 0.05f;
constexpr float kMarginShare = 0.01f;
constexpr float kOrthographicMargin = 0.1f;
constexpr float kEmpty = -kNothing;  // nearness where nothing is drawn

// A box's corners by bits (x, y, z), and its faces as corner loops, each
// turning the opposite way to the GL mesh's outward faces: a face turned
// towards the eye comes out clockwise on screen.
constexpr std::array<std::array<int, 4>, 6> kFaces = {
    {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}};

// A run of cells along a row: the first's index, how many, the nearness
// at the first's centre and its change from one cell to the next.
struct Span {
  int first, count;
  float nearness, step;
};

struct Corner {
  float x, y, nearness;  // x and y in cells
};

std::array<glm::vec4, 8> clipCorners(const glm::mat4& viewProjection, const glm::mat4& model,
                                     const glm::vec3& h) {
  const glm::mat4 toClip = viewProjection * model;
  std::array<glm::vec4, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[static_cast<std::size_t>(i)] =
        toClip * glm::vec4(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z, 1.0f);
  return corners;
}

// The GL's near plane in clip space is z + w = 0; what lies before it is cut off.
int clipToNear(const glm::vec4* in, int count, glm::vec4* out) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const glm::vec4& a = in[i];
    const glm::vec4& b = in[(i + 1) % count];
    const float da = a.z + a.w, db = b.z + b.w;
    if (da >= 0.0f) out[kept++] = a;
    if ((da >= 0.0f) != (db >= 0.0f)) out[kept++] = a + (b - a) * (da / (da - db));
  }
  return kept;
}

float edge(const Corner& a, const Corner& b, float px, float py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// One edge of a convex counter-clockwise polygon as a bound on x along a
// row: the polygon lies to the edge's left, so a falling edge bounds x from
// below and a rising one from above; a level edge bounds the rows.
struct EdgeBound {
  float x0 = 0.0f, xPerY = 0.0f, y0 = 0.0f;  // x = x0 + (y - y0) * xPerY
  int side = 0;                              // +1 low bound, -1 high bound, 0 level
  float levelY = 0.0f;                       // a level edge: rows above (rightwards) or below it
  bool rightwards = false;

  EdgeBound() = default;
  EdgeBound(const Corner& a, const Corner& b)
      : x0(a.x), xPerY(0.0f), y0(a.y), side(0), levelY(a.y), rightwards(b.x > a.x) {
    if (b.y == a.y) return;
    xPerY = (b.x - a.x) / (b.y - a.y);
    side = b.y < a.y ? 1 : -1;
  }
  // Narrows [low, high] for the row at py; false when it leaves nothing.
  bool narrow(float py, float& low, float& high) const {
    if (side == 0) return rightwards ? py >= levelY : py <= levelY;
    const float x = x0 + (py - y0) * xPerY;
    if (side > 0)
      low = std::max(low, x);
    else
      high = std::min(high, x);
    return low <= high;
  }
};

// A convex counter-clockwise polygon's cells, as scanBox describes: row by
// row, each row's run of covered centres found from the edges, nearness a
// plane over the screen (taken from the widest corner triangle).
template <typename Visit>
bool scanPolygon(const Corner* p, int n, Visit& visit) {
  constexpr int kW = OcclusionPicture::kWidth, kH = OcclusionPicture::kHeight;
  int widest = 1;
  for (int i = 2; i + 1 < n; ++i)
    if (edge(p[0], p[i], p[i + 1].x, p[i + 1].y) >
        edge(p[0], p[widest], p[widest + 1].x, p[widest + 1].y))
      widest = i;
  const Corner &a = p[0], &b = p[widest], &c = p[widest + 1];
  const float area = edge(a, b, c.x, c.y);
  if (area <= 0.0f) return false;
  const float dx =
      ((b.nearness - a.nearness) * (c.y - a.y) - (c.nearness - a.nearness) * (b.y - a.y)) / area;
  const float dy =
      ((c.nearness - a.nearness) * (b.x - a.x) - (b.nearness - a.nearness) * (c.x - a.x)) / area;
  EdgeBound edges[8];
  float top = p[0].y, bottom = p[0].y;
  for (int i = 0; i < n; ++i) {
    edges[i] = EdgeBound(p[i], p[(i + 1) % n]);
    top = std::max(top, p[i].y);
    bottom = std::min(bottom, p[i].y);
  }
  const int y0 = std::max(0, static_cast<int>(std::ceil(bottom - 0.5f)));
  const int y1 = std::min(kH - 1, static_cast<int>(std::floor(top - 0.5f)));
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    float low = 0.5f, high = kW - 0.5f;
    bool covered = true;
    for (int i = 0; i < n && covered; ++i) covered = edges[i].narrow(py, low, high);
    if (!covered) continue;
    const int x0 = static_cast<int>(std::ceil(low - 0.5f));
    const int x1 = std::min(kW - 1, static_cast<int>(std::floor(high - 0.5f)));
    const float nearness =
        a.nearness + (static_cast<float>(x0) + 0.5f - a.x) * dx + (py - a.y) * dy;
    if (x0 <= x1 && visit(Span{y * kW + x0, x1 - x0 + 1, nearness, dx})) return true;
  }
  return false;
}

}  // namespace

// An orthographic view (the sun's) has no w to divide by: its clip w is 1.
OcclusionPicture::OcclusionPicture(const glm::mat4& viewProjection)
    : viewProjection_(viewProjection),
      orthographic_(viewProjection[0][3] == 0.0f && viewProjection[1][3] == 0.0f &&
                    viewProjection[2][3] == 0.0f),
      metresPerClipZ_(1.0f / glm::length(glm::vec3(viewProjection[0][2], viewProjection[1][2],
                                                   viewProjection[2][2]))),
      nearest_(kWidth * kHeight, kEmpty) {}

bool OcclusionPicture::occludes(const glm::mat4& model, const glm::vec3& halfExtent) {
  std::array<float, 3> size;
  for (int axis = 0; axis < 3; ++axis)
    size[static_cast<std::size_t>(axis)] =
        2.0f * halfExtent[axis] * glm::length(glm::vec3(model[axis]));
  std::sort(size.begin(), size.end());
  return size[2] >= kOccluderLength && size[1] >= kOccluderWidth;
}

float OcclusionPicture::nearness(const glm::vec4& clip) const {
  return orthographic_ ? -clip.z * metresPerClipZ_ : 1.0f / clip.w;
}

// The least nearness hidden behind a surface of nearness `surface`: the
// margin is added in depth.
float OcclusionPicture::hiddenBehind(float surface) const {
  if (surface == kEmpty) return kEmpty;
  if (orthographic_) return surface - kOrthographicMargin;
  return surface / (1.0f + kMarginShare + kMarginMetres * surface);
}

template <typename Visit>
bool OcclusionPicture::scanBox(const glm::mat4& model, const glm::vec3& halfExtent,
                               Visit&& visit) const {
  const std::array<glm::vec4, 8> corners = clipCorners(viewProjection_, model, halfExtent);
  for (const std::array<int, 4>& face : kFaces) {
    glm::vec4 loop[4], kept[8];
    for (std::size_t i = 0; i < 4; ++i) loop[i] = corners[static_cast<std::size_t>(face[i])];
    const int n = clipToNear(loop, 4, kept);
    if (n < 3) continue;
    // Screen corners in the reverse order, so a face turned towards the eye
    // runs counter-clockwise.
    Corner screen[8];
    for (int i = 0; i < n; ++i) {
      const glm::vec4& c = kept[n - 1 - i];
      screen[i] = {(c.x / c.w * 0.5f + 0.5f) * kWidth, (c.y / c.w * 0.5f + 0.5f) * kHeight,
                   nearness(c)};
    }
    float twiceArea = 0.0f;
    for (int i = 0; i < n; ++i)
      twiceArea += screen[i].x * screen[(i + 1) % n].y - screen[(i + 1) % n].x * screen[i].y;
    if (twiceArea <= 0.0f) continue;  // turned away from the eye, or edge on
    if (scanPolygon(screen, n, visit)) return true;
  }
  return false;
}

void OcclusionPicture::addBox(const glm::mat4& model, const glm::vec3& halfExtent) {
  scanBox(model, halfExtent, [this](const Span& span) {
    float* cells = nearest_.data() + span.first;
    for (int i = 0; i < span.count; ++i)
      cells[i] = std::max(cells[i], span.nearness + static_cast<float>(i) * span.step);
    return false;
  });
}

// Each cell takes the farthest surface of itself and its eight neighbours,
// turned into the nearness beyond which an item is hidden there. Coarser
// levels keep the least of four.
void OcclusionPicture::finish() {
  std::vector<float> rows(nearest_.size());
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      rows[i] = std::min(
          {nearest_[i], nearest_[x > 0 ? i - 1 : i], nearest_[x + 1 < kWidth ? i + 1 : i]});
    }
  Level cells{kWidth, kHeight, std::vector<float>(nearest_.size())};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
      cells.beyond[i] = hiddenBehind(std::min(
          {rows[i], rows[y > 0 ? i - kWidth : i], rows[y + 1 < kHeight ? i + kWidth : i]}));
    }
  levels_.push_back(std::move(cells));
  while (levels_.back().width > 1 || levels_.back().height > 1) {
    const Level& fine = levels_.back();
    Level coarse{(fine.width + 1) / 2, (fine.height + 1) / 2, {}};
    coarse.beyond.assign(static_cast<std::size_t>(coarse.width * coarse.height), kNothing);
    for (int y = 0; y < fine.height; ++y)
      for (int x = 0; x < fine.width; ++x) {
        float& cell = coarse.beyond[static_cast<std::size_t>((y / 2) * coarse.width + x / 2)];
        cell = std::min(cell, fine.beyond[static_cast<std::size_t>(y * fine.width + x)]);
      }
    levels_.push_back(std::move(coarse));
  }
}

// The least nearness hidden everywhere over a rectangle of cells, read from
// the level where it spans at most four cells a side.
float OcclusionPicture::hiddenBeyond(int x0, int y0, int x1, int y1) const {
  std::size_t level = 0;
  while (level + 1 < levels_.size() &&
         ((x1 >> level) - (x0 >> level) > 3 || (y1 >> level) - (y0 >> level) > 3))
    ++level;
  const Level& l = levels_[level];
  float beyond = kNothing;
  for (int y = y0 >> level; y <= y1 >> level; ++y)
    for (int x = x0 >> level; x <= x1 >> level; ++x)
      beyond = std::min(beyond, l.beyond[static_cast<std::size_t>(y * l.width + x)]);
  return beyond;
}

bool OcclusionPicture::hides(const glm::mat4& model, const glm::vec3& halfExtent) const {
  float nearest = kEmpty;
  glm::vec2 low(kNothing), high(-kNothing);
  for (const glm::vec4& c : clipCorners(viewProjection_, model, halfExtent)) {
    if (c.z + c.w <= 0.0f) return facesHidden(model, halfExtent);  // reaches the near plane
    const glm::vec2 ndc = glm::vec2(c) / c.w;
    low = glm::min(low, ndc);
    high = glm::max(high, ndc);
    nearest = std::max(nearest, nearness(c));
  }
  const auto cell = [](float ndc, int cells) {
    return std::clamp(static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * cells)), 0, cells - 1);
  };
  const int x0 = cell(low.x, kWidth), x1 = cell(high.x, kWidth);
  const int y0 = cell(low.y, kHeight), y1 = cell(high.y, kHeight);
  if (nearest < hiddenBeyond(x0, y0, x1, y1)) return true;
  return (x1 - x0 >= kLargeCells || y1 - y0 >= kLargeCells) && facesHidden(model, halfExtent);
}

// Hidden when every cell a front face covers is hidden at the face's
// nearness there; a box that covers no cell's centre at all is kept.
bool OcclusionPicture::facesHidden(const glm::mat4& model, const glm::vec3& halfExtent) const {
  const float* beyond = levels_.front().beyond.data();
  bool covers = false;
  const bool seen = scanBox(model, halfExtent, [&](const Span& span) {
    covers = true;
    for (int i = 0; i < span.count; ++i)
      if (span.nearness + static_cast<float>(i) * span.step >= beyond[span.first + i]) return true;
    return false;
  });
  return covers && !seen;
}

}  // namespace hc
