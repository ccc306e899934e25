/*
 * Chooses which items a pass draws and in what order. Items outside the frustum are dropped first;
 * then the view pass also drops what large boxes hide, and the shadow pass skips see-through
 * items, those that cast no shadow and those the sun test reports hidden. The rest is split into
 * opaque items, sorted near to far and batched, and clear items, sorted far to near. Fingerprints
 * hash the resulting items so that two sets can be compared cheaply.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/OcclusionPicture.h"

namespace hc {
namespace {

struct Placed {
  const DrawItem* item;
  float distance;
  SunReach sun;
};

// From `from` to the nearest point of the item's box: a wall beside the eye
// is near even though its centre is far away.
float distanceTo(const DrawItem& item, const glm::vec3& from) {
  const glm::vec3 centre(item.model[3]);
  const glm::vec3 half = item.mesh.halfExtent();
  glm::vec3 nearest = centre;
  for (int axis = 0; axis < 3; ++axis) {
    const glm::vec3 column(item.model[axis]);
    // Gives the offset in the box's local units, since the column carries the scale. With scale 2,
    // half extent 0.5 and a point 3 away along the axis, it is 6 / 4 = 1.5, clamped to 0.5; the
    // nearest point is then 1 from the centre and the distance 2. The columns must be
    // perpendicular and not zero.
    const float along = glm::dot(from - centre, column) / glm::dot(column, column);
    nearest += column * std::clamp(along, -half[axis], half[axis]);
  }
  return glm::length(from - nearest);
}

bool sameBatch(const DrawBatch& batch, const Placed& p) {
  return batch.mesh == p.item->mesh && batch.material == p.item->material && batch.sun == p.sun;
}

// Groups near-to-far items by mesh, material and sun, keeping that order inside
// each group and ordering the groups by their first (nearest) item.
void addOpaque(DrawList& list, const std::vector<Placed>& nearToFar) {
  // Runs parallel to `keys`: groups[i] holds the items of keys[i]. Items A, B, A from near to far
  // become the groups A, A and B.
  std::vector<std::vector<const DrawItem*>> groups;
  std::vector<DrawBatch> keys;
  for (const Placed& p : nearToFar) {
    auto it =
        std::find_if(keys.begin(), keys.end(), [&](const DrawBatch& b) { return sameBatch(b, p); });
    if (it == keys.end()) {
      keys.push_back({p.item->mesh, p.item->material, p.sun});
      groups.emplace_back();
      it = keys.end() - 1;
    }
    groups[static_cast<std::size_t>(it - keys.begin())].push_back(p.item);
  }
  for (std::size_t g = 0; g < groups.size(); ++g) {
    list.batches.push_back(keys[g]);
    // A batch is a range in list.items, so `first` must be read before its items are appended.
    list.batches.back().first = list.items.size();
    list.batches.back().count = groups[g].size();
    list.items.insert(list.items.end(), groups[g].begin(), groups[g].end());
  }
}

void addClear(DrawList& list, const std::vector<Placed>& farToNear) {
  for (const Placed& p : farToNear) {
    // Each clear item gets its own batch, because merging equal ones could break the far-to-near
    // order that blending needs.
    list.batches.push_back({p.item->mesh, p.item->material, p.sun, list.items.size(), 1});
    list.items.push_back(p.item);
  }
}

// What the large solid boxes in view hide is left out.
void leaveOutHidden(std::vector<const DrawItem*>& inView, const glm::mat4& viewProjection) {
  OcclusionPicture picture(viewProjection);
  for (const DrawItem* item : inView)
    if (isOccluder(*item)) picture.addBox(item->model, item->mesh.halfExtent());
  // All occluders must be in the picture before it is finished and queried, hence the two passes
  // over the items.
  picture.finish();
  std::erase_if(inView, [&](const DrawItem* item) {
    return picture.hides(item->model, item->mesh.halfExtent());
  });
}

}  // namespace

DrawList buildDrawList(const std::vector<DrawItem>& items, const glm::mat4& viewProjection,
                       const glm::vec3& from, DrawPass pass, const SunReachTest* sun) {
  const Frustum frustum(viewProjection);
  std::vector<const DrawItem*> inView;
  for (const DrawItem& item : items) {
    if (pass == DrawPass::Shadow && (item.color.a < 1.0f || !item.castsShadow)) continue;
    if (!frustum.touches(item.model, item.mesh.halfExtent())) continue;
    if (pass == DrawPass::Shadow && sun && sun->of(item) == SunReach::Hidden) continue;
    // The list keeps pointers into `items`, so that vector must outlive it and not reallocate.
    inView.push_back(&item);
  }
  if (pass == DrawPass::View) leaveOutHidden(inView, viewProjection);
  std::vector<Placed> opaque, clear;
  // Without a sun test every item counts as open to the sun.
  for (const DrawItem* item : inView)
    (item->color.a < 1.0f ? clear : opaque)
        .push_back({item, distanceTo(*item, from), sun ? sun->of(*item) : SunReach::Open});
  const auto nearer = [](const Placed& a, const Placed& b) { return a.distance < b.distance; };
  // Stable sorting keeps items at equal distance in their input order, so the same input gives the
  // same list.
  std::stable_sort(opaque.begin(), opaque.end(), nearer);
  std::stable_sort(clear.begin(), clear.end(),
                   [&](const Placed& a, const Placed& b) { return nearer(b, a); });
  DrawList list;
  addOpaque(list, opaque);
  // Must be taken between the two calls: batches before this index are opaque, those from it on
  // are clear.
  list.firstClearBatch = list.batches.size();
  addClear(list, clear);
  return list;
}

bool isOccluder(const DrawItem& item) {
  return item.mesh.shape == MeshShape::Box && item.color.a >= 1.0f &&
         OcclusionPicture::occludes(item.model, item.mesh.halfExtent());
}

namespace {

// FNV-1a over raw bytes.
struct Fingerprint {
  std::uint64_t hash = 1469598103934665603ull;
  void mix(const void* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      hash ^= static_cast<const unsigned char*>(data)[i];
      hash *= 1099511628211ull;
    }
  }
  void mix(const DrawItem& item) {
    // Mesh and model are hashed as raw bytes. Colour isn't included, so recolouring an item leaves
    // its fingerprint unchanged.
    mix(&item.mesh, sizeof item.mesh);
    mix(&item.model, sizeof item.model);
  }
};

}  // namespace

std::uint64_t fingerprint(const std::vector<const DrawItem*>& items,
                          const glm::mat4& viewProjection) {
  Fingerprint print;
  // The matrix is mixed in first, so a moved view changes the result even when the items are the
  // same. The order of the items counts too.
  print.mix(&viewProjection, sizeof viewProjection);
  for (const DrawItem* item : items) print.mix(*item);
  return print.hash;
}

std::uint64_t fingerprint(const DrawList& list, const glm::mat4& viewProjection) {
  return fingerprint(list.items, viewProjection);
}

std::uint64_t fingerprint(const DrawItem& item) {
  Fingerprint print;
  print.mix(item);
  return print.hash;
}

}  // namespace hc
