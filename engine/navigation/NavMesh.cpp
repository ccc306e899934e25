#include "engine/navigation/NavMesh.h"

#include <cassert>

#include <glm/geometric.hpp>

namespace hc {
namespace {
constexpr int kMaxSearchNodes = 2048;
}

NavMesh::NavMesh(dtNavMesh* mesh, std::vector<dtPolyRef> linkPolys)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), linkPolys_(std::move(linkPolys)) {
  const dtStatus status = query_->init(mesh_, kMaxSearchNodes);
  assert(dtStatusSucceed(status));
  (void)status;
  configure(filter_);
}

NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

void NavMesh::configure(dtQueryFilter& filter) {
  filter.setIncludeFlags(kNavWalk);
  filter.setExcludeFlags(kNavDisabled);
}

int NavMesh::polygonCount() const {
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile->header) count += tile->header->polyCount;
  return count;
}

std::optional<NavPoint> NavMesh::nearestPoly(const glm::vec3& p,
                                             const glm::vec3& halfExtents) const {
  NavPoint found;
  const dtStatus status =
      query_->findNearestPoly(&p.x, &halfExtents.x, &filter_, &found.poly, &found.position.x);
  // Detour reports success with no polygon when nothing is in range.
  if (dtStatusFailed(status) || found.poly == 0) return std::nullopt;
  return found;
}

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& p, float searchDistance) const {
  if (searchDistance < 0.0f) return std::nullopt;
  // Everything within the distance lies inside the box, so the nearest point
  // in the box is the answer unless it is in a corner beyond the distance.
  const auto found = nearestPoly(p, glm::vec3(searchDistance));
  if (!found || glm::distance(found->position, p) > searchDistance) return std::nullopt;
  return found->position;
}

void NavMesh::setLinkUsable(std::size_t link, bool usable) {
  if (link >= linkPolys_.size() || linkPolys_[link] == 0) return;
  mesh_->setPolyFlags(linkPolys_[link], usable ? kNavWalk : kNavWalk | kNavDisabled);
}

bool NavMesh::linkUsable(std::size_t link) const {
  unsigned short flags = 0;
  if (link >= linkPolys_.size() || linkPolys_[link] == 0) return false;
  mesh_->getPolyFlags(linkPolys_[link], &flags);
  return (flags & kNavDisabled) == 0;
}

}  // namespace hc
