#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace hc {

// A coarse depth picture of one view, drawn on the CPU from the large solid
// boxes in it (walls, floors, ceilings, closed doors), so that what lies
// wholly behind them is left out before the GL sees it. A software GL pays
// for every pixel of every triangle it is handed, hidden or not: from the
// hall, the rooms behind its walls and the storey above cost three times
// the pixels on screen.
//
// The view is a perspective one (the eye's) or an orthographic one (the
// sun's, to learn what its rays can reach). Boxes are given as a draw item's placement: the columns
// of `model` scale and turn a centred box of `halfExtent`. Only the faces the GL would draw (turned
// towards the eye) go into the picture, so an eye inside a box sees out of it. An item is tested by
// its bounding box: a small one by its nearest corner against every cell its screen rectangle
// touches, a large one (a wall or floor of another room, whose nearest corner may be beside the
// eye) cell by cell over its faces. A cell holds its centre's depth only, so each is tested against
// the farthest of it and its neighbours: an occluder's edge never hides what shows past it within
// the cell.
class OcclusionPicture {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  explicit OcclusionPicture(const glm::mat4& viewProjection);

  // Whether a box is large enough to be worth drawing into the picture.
  static bool occludes(const glm::mat4& model, const glm::vec3& halfExtent);

  void addBox(const glm::mat4& model, const glm::vec3& halfExtent);
  // Builds the coarser levels that hides() reads; call after the last addBox.
  void finish();
  bool hides(const glm::mat4& model, const glm::vec3& halfExtent) const;

 private:
  // Nearness grows towards the eye and runs linearly across the screen:
  // 1 / depth in a perspective view, minus the depth in metres in an
  // orthographic one. Each level holds the nearness beyond which an item is
  // hidden in each cell.
  struct Level {
    int width = 0, height = 0;
    std::vector<float> beyond;
  };

  // Calls visit(span) for every run of cells along a row whose centres a
  // front face of the box covers (see Span), until visit returns true;
  // returns whether it did.
  template <typename Visit>
  bool scanBox(const glm::mat4& model, const glm::vec3& halfExtent, Visit&& visit) const;
  bool facesHidden(const glm::mat4& model, const glm::vec3& halfExtent) const;
  float nearness(const glm::vec4& clip) const;
  float hiddenBehind(float surface) const;
  float hiddenBeyond(int x0, int y0, int x1, int y1) const;

  glm::mat4 viewProjection_;
  bool orthographic_;
  float metresPerClipZ_;        // orthographic only
  std::vector<float> nearest_;  // the nearest occluder at each cell's centre
  std::vector<Level> levels_;   // the cells, then coarser
};

}  // namespace hc
