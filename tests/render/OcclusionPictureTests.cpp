/*
 * Checks that OcclusionPicture calls a box hidden only when the boxes drawn before it cover it
 * wholly. A case makes a picture for one view-projection, adds its occluders, calls finish and
 * then asks hides about a single item. Every box goes in as a model matrix with half extents, seen
 * either by a perspective eye or by an orthographic sun. A separate test asks the static occludes
 * which sizes count as occluders at all.
 */
#include "engine/render/OcclusionPicture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace hc {
namespace {

// A box from its centre and full size, as a draw item places a unit box.
struct Box {
  glm::vec3 centre;
  glm::vec3 size;
  // The scale acts first and the move second, so the centre is not scaled along with the box.
  glm::mat4 model() const { return glm::scale(glm::translate(glm::mat4(1.0f), centre), size); }
};
// Half extents of the unit box before its model matrix; the matrix alone carries the real size.
constexpr glm::vec3 kHalf{0.5f};

// An eye at the origin looking down -z, 60 degrees high, 16:9.
const glm::mat4 kEye = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f) *
                       glm::lookAt(glm::vec3(0.0f), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));

// The sun straight overhead over a 40 m square.
const glm::mat4 kSun = glm::ortho(-20.0f, 20.0f, -20.0f, 20.0f, 0.0f, 60.0f) *
                       glm::lookAt(glm::vec3(0, 30, 0), glm::vec3(0.0f), glm::vec3(0, 0, -1));

struct Case {
  // Also chooses the view: a text starting with "sun" runs under kSun, any other under kEye.
  std::string what;
  std::vector<Box> occluders;
  Box item;
  bool hidden;
};

// Spans x -5 to 5, y -2 to 2 and z -5.1 to -4.9.
const Box kWall{{0, 0, -5}, {10, 4, 0.2f}};
// A corridor's left wall, running from behind the eye to far ahead.
const Box kCorridorWall{{-1.1f, 0.5f, -9.5f}, {0.2f, 5, 21}};

class OcclusionPictureTest : public testing::TestWithParam<Case> {};

TEST_P(OcclusionPictureTest, HidesOnlyWhatLiesWhollyBehind) {
  const Case& c = GetParam();
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  const bool orthographic = c.what.rfind("sun", 0) == 0;
  OcclusionPicture picture(orthographic ? kSun : kEye);
  for (const Box& b : c.occluders) picture.addBox(b.model(), kHalf);
  picture.finish();
  EXPECT_EQ(picture.hides(c.item.model(), kHalf), c.hidden) << c.what;
}

// Some cases turn on small margins. The hanging picture spans z -4.90 to -4.88, so its back just
// touches the wall's front face and it must stay visible. The doorway is the gap from x -0.5 to
// 0.5 between two walls. The first floor ends at x -1.2, the corridor wall's far face, while the
// second runs on to x 0.4. The room-sized box holds the eye, so it hides nothing. Tests are named
// by index because the texts hold spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Views, OcclusionPictureTest,
    testing::Values(
        Case{"a box behind a wall", {kWall}, {{0, 0, -8}, glm::vec3(1)}, true},
        Case{"a box in front of the wall", {kWall}, {{0, 0, -3}, glm::vec3(1)}, false},
        Case{"a picture hanging on the wall", {kWall}, {{0, 0, -4.89f}, {1, 1, 0.02f}}, false},
        Case{"a box seen past the wall's end",
             {{{-3, 0, -5}, {5, 4, 0.2f}}},
             {{2, 0, -8}, glm::vec3(1)},
             false},
        Case{"a small box seen through a doorway",
             {{{-2.75f, 0, -5}, {4.5f, 4, 0.2f}}, {{2.75f, 0, -5}, {4.5f, 4, 0.2f}}},
             {{0, 0, -8}, glm::vec3(0.3f)},
             false},
        Case{"nothing drawn", {}, {{0, 0, -8}, glm::vec3(1)}, false},
        Case{"the next room's floor, beside the eye, behind the corridor wall",
             {kCorridorWall},
             {{-3.6f, -1.5f, -5.25f}, {4.8f, 0.1f, 9.5f}},
             true},
        Case{"a floor reaching into the corridor",
             {kCorridorWall},
             {{-2.0f, -1.5f, -5.25f}, {4.8f, 0.1f, 9.5f}},
             false},
        Case{"a box seen from inside a room-sized box",
             {{{0, 0, 0}, {12, 6, 12}}},
             {{0, 0, -8}, glm::vec3(1)},
             false},
        Case{"sun: a table under a roof",
             {{{0, 5, 0}, {10, 0.2f, 10}}},
             {{0, 0.5f, 0}, glm::vec3(1)},
             true},
        Case{"sun: a table in the yard",
             {{{0, 5, 0}, {10, 0.2f, 10}}},
             {{8, 0.5f, 0}, glm::vec3(1)},
             false},
        Case{"sun: a table under a skylight",
             {{{-3, 5, 0}, {4, 0.2f, 10}}, {{3, 5, 0}, {4, 0.2f, 10}}},
             {{0, 0.5f, 0}, glm::vec3(0.5f)},
             false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Walls, the pieces beside and over doorways, doors and floors draw into the
// picture; a book, a chair's seat or a lamp's shade do not.
TEST(OcclusionPicture, OnlyLargeBoxesOcclude) {
  // No single measure decides: 0.9 x 2 x 0.05 counts though it is thin, and 0.3 x 3 x 0.3 does not
  // though it is tall.
  const struct {
    glm::vec3 size;
    bool occludes;
  } sizes[] = {{{10, 3, 0.2f}, true},          {{0.5f, 3, 0.2f}, true},
               {{1, 0.8f, 0.2f}, true},        {{0.9f, 2, 0.05f}, true},
               {{6, 0.1f, 5}, true},           {{0.2f, 0.3f, 0.05f}, false},
               {{0.45f, 0.05f, 0.45f}, false}, {{0.3f, 3, 0.3f}, false}};
  // No view is passed in, so the answer cannot depend on how large a box looks from the eye.
  for (const auto& s : sizes)
    EXPECT_EQ(OcclusionPicture::occludes(Box{{0, 0, 0}, s.size}.model(), kHalf), s.occludes)
        << s.size.x << " x " << s.size.y << " x " << s.size.z;
}

}  // namespace
}  // namespace hc
