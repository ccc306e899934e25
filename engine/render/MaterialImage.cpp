#include "engine/render/MaterialImage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

namespace hc {
namespace {

// A whole-number hash mixed into 0..1: the same cell always gets the same value.
float hash(int x, int y, int seed) {
  auto h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
           static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

int wrap(int i, int period) {
  return ((i % period) + period) % period;
}

// Smooth value noise on a grid of `cells` a side over the unit square,
// wrapping at its edges so the texture tiles.
float noise(float u, float v, int cells, int seed) {
  const float x = u * cells, y = v * cells;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = glm::smoothstep(0.0f, 1.0f, x - x0), fy = glm::smoothstep(0.0f, 1.0f, y - y0);
  auto corner = [&](int dx, int dy) {
    return hash(wrap(x0 + dx, cells), wrap(y0 + dy, cells), seed);
  };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), fx),
                  glm::mix(corner(0, 1), corner(1, 1), fx), fy);
}

// A few octaves of noise, 0..1.
float fractal(float u, float v, int cells, int seed) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  for (int octave = 0; octave < 4; ++octave, cells *= 2, weight *= 0.5f) {
    sum += noise(u, v, cells, seed + octave) * weight;
    total += weight;
  }
  return sum / total;
}

// 1 inside a cell, falling to 0 across a joint of `joint` (in cell fractions) at its edges.
float jointMask(float along, float joint) {
  const float edge = std::min(along, 1.0f - along);
  return glm::smoothstep(0.0f, joint, edge);
}

using Pattern = std::function<glm::vec3(float u, float v)>;

// Planks 12.5 cm wide along u, each of its own tone, with grain and one butt joint a metre.
glm::vec3 wood(float u, float v) {
  constexpr int kPlanks = 8;
  const int plank = std::min(static_cast<int>(v * kPlanks), kPlanks - 1);
  const float across = v * kPlanks - plank;
  const float shift = hash(plank, 0, 11);
  const float along = u + shift - std::floor(u + shift);
  const float tone = 0.8f + 0.35f * hash(plank, 1, 12);
  const float grain =
      0.5f + 0.5f * std::sin((across * 9.0f + fractal(u, v, 4, 13) * 6.0f) * glm::two_pi<float>());
  const glm::vec3 base = glm::mix(glm::vec3(0.45f, 0.28f, 0.15f), glm::vec3(0.62f, 0.42f, 0.24f),
                                  grain * 0.6f + fractal(u, v, 16, 14) * 0.4f);
  return base * tone * jointMask(across, 0.06f) * jointMask(along, 0.008f);
}

// Square tiles of 25 cm with grey grout and a faint cloud in each tile.
glm::vec3 tiles(float u, float v) {
  constexpr int kTiles = 4;
  const float cu = u * kTiles - std::floor(u * kTiles), cv = v * kTiles - std::floor(v * kTiles);
  const int tu = static_cast<int>(u * kTiles), tv = static_cast<int>(v * kTiles);
  const float tile = std::min(jointMask(cu, 0.03f), jointMask(cv, 0.03f));
  const glm::vec3 face = glm::vec3(0.92f, 0.93f, 0.94f) * (0.94f + 0.06f * hash(tu, tv, 21)) *
                         (0.95f + 0.05f * fractal(u, v, 8, 22));
  return glm::mix(glm::vec3(0.6f, 0.6f, 0.58f), face, tile);
}

// Cream paper with soft stripes every 12.5 cm and a row of small diamonds between them.
glm::vec3 wallpaper(float u, float v) {
  const float stripe = 0.5f + 0.5f * std::cos(u * 8.0f * glm::two_pi<float>());
  const float cu = u * 8.0f - std::floor(u * 8.0f) - 0.5f;
  const float cv = v * 8.0f - std::floor(v * 8.0f) - 0.5f;
  const float diamond = 1.0f - glm::smoothstep(0.12f, 0.16f, std::abs(cu) + std::abs(cv));
  glm::vec3 paper = glm::mix(glm::vec3(0.93f, 0.88f, 0.76f), glm::vec3(0.86f, 0.8f, 0.68f),
                             glm::smoothstep(0.7f, 0.9f, stripe));
  paper = glm::mix(paper, glm::vec3(0.7f, 0.55f, 0.5f), diamond * 0.7f);
  return paper * (0.96f + 0.04f * fractal(u, v, 16, 31));
}

// Courses of 6.25 cm, bricks of 25 cm laid half over half, in pale mortar.
glm::vec3 brick(float u, float v) {
  constexpr int kCourses = 16, kBricks = 4;
  const int course = std::min(static_cast<int>(v * kCourses), kCourses - 1);
  const float shifted = u * kBricks + (course % 2) * 0.5f;
  const int index = wrap(static_cast<int>(std::floor(shifted)), kBricks);
  const float along = shifted - std::floor(shifted), across = v * kCourses - course;
  const float mortar = std::min(jointMask(across, 0.12f), jointMask(along, 0.03f));
  const float tone = 0.75f + 0.3f * hash(index, course, 41);
  const glm::vec3 face =
      glm::vec3(0.62f, 0.25f, 0.17f) * tone * (0.85f + 0.3f * fractal(u, v, 16, 42));
  return glm::mix(glm::vec3(0.72f, 0.69f, 0.64f), face, mortar);
}

// Blades as short streaks over a mottled green.
glm::vec3 grass(float u, float v) {
  const float patch = fractal(u, v, 4, 51);
  const float blades = noise(u, v * 0.25f, 64, 52);
  const glm::vec3 base =
      glm::mix(glm::vec3(0.2f, 0.38f, 0.12f), glm::vec3(0.36f, 0.55f, 0.2f), patch);
  return base * (0.75f + 0.4f * blades);
}

// A plain weave: threads over and under every 1/64 m, with a little slub.
glm::vec3 fabric(float u, float v) {
  constexpr float kThreads = 64.0f;
  const float warp = 0.5f + 0.5f * std::sin(u * kThreads * glm::two_pi<float>());
  const float weft = 0.5f + 0.5f * std::sin(v * kThreads * glm::two_pi<float>());
  const bool over = (static_cast<int>(u * kThreads) + static_cast<int>(v * kThreads)) % 2 == 0;
  const float thread = over ? warp : weft;
  return glm::vec3(0.82f, 0.8f, 0.78f) * (0.78f + 0.2f * thread + 0.08f * fractal(u, v, 8, 61));
}

// Near-white with a trowelled cloud, for ceilings and plain walls.
glm::vec3 plaster(float u, float v) {
  return glm::vec3(0.94f, 0.93f, 0.9f) * (0.93f + 0.07f * fractal(u, v, 8, 71));
}

glm::vec3 plain(float, float) {
  return glm::vec3(1.0f);
}

Pattern patternOf(Material m) {
  switch (m) {
    case Material::Plain:
      return plain;
    case Material::Wood:
      return wood;
    case Material::Tiles:
      return tiles;
    case Material::Wallpaper:
      return wallpaper;
    case Material::Brick:
      return brick;
    case Material::Grass:
      return grass;
    case Material::Fabric:
      return fabric;
    case Material::Plaster:
      return plaster;
  }
  return plain;
}

std::uint8_t toByte(float c) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

glm::vec3 MaterialImage::at(int x, int y) const {
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
  return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

glm::vec3 MaterialImage::meanLinear() const {
  glm::vec3 sum(0.0f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) sum += at(x, y) * at(x, y);
  return sum / static_cast<float>(size * size);
}

float MaterialImage::spread() const {
  const auto brightness = [](const glm::vec3& c) { return (c.r + c.g + c.b) / 3.0f; };
  const float mean = brightness(meanLinear());
  float farthest = 0.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      farthest = std::max(farthest, std::abs(brightness(at(x, y) * at(x, y)) - mean));
  return mean > 0.0f ? farthest / mean : 0.0f;
}

MaterialImage makeMaterialImage(Material material, int size) {
  if (size < 16 || (size & (size - 1)) != 0)
    throw std::invalid_argument("a material image is a power of two from 16 pixels a side");
  const Pattern pattern = patternOf(material);
  MaterialImage image{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec3 c = pattern((x + 0.5f) / size, (y + 0.5f) / size);
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      p[0] = toByte(c.r);
      p[1] = toByte(c.g);
      p[2] = toByte(c.b);
      p[3] = 255;
    }
  return image;
}

}  // namespace hc
