/*
 * Builds a tiled Detour mesh from cached layers, answers nearest-point and path queries on it, and
 * cuts obstacles into it. Construction sets up the cache, mesh and query with room for a fixed
 * number of layers; addLayers must then fill them before a query can find anything. Obstacle
 * changes are queued in the cache and counted in pendingRequests_ until a flush rebuilds the
 * touched tiles. Both ways of building a tile pass through links_, which gives link polygons their
 * current flags.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/navigation/ParallelTiles.h"
#include "engine/navigation/RecastHandles.h"

namespace hc {
namespace {

constexpr int kMaxSearchNodes = 4096;
constexpr int kRefBits = 22;  // tile and polygon bits of a 32-bit polygon ref; the rest is salt

// Bits needed to number `count` things, rounding up to a power of two: 5 becomes 8, so 3 bits. A
// count below 1 is taken as 1 and needs none.
int bitsFor(int count) {
  return static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned int>(std::max(count, 1)))));
}

}  // namespace

// Measures where the rotation takes the local x axis, seen from above. A turn by yaw about +y
// takes +x to (cos, 0, -sin), hence the minus: at 90 degrees the axis points along -z and atan2(1,
// 0) gives half a pi.
float NavObstacleBox::yawOf(const glm::quat& rotation) {
  const glm::vec3 side = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  return std::atan2(-side.z, side.x);
}

NavObstacleBox NavObstacleBox::carried(const glm::vec3& fromPosition, const glm::quat& fromRotation,
                                       const glm::vec3& toPosition,
                                       const glm::quat& toRotation) const {
  const float turn = yawOf(toRotation) - yawOf(fromRotation);
  const glm::quat aboutUp = glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f));
  NavObstacleBox moved = *this;
  // The offset from the owner turns with it: a centre 1 m along +x from the owner lies 1 m along
  // -z after a turn of 90 degrees. Tilt is ignored, so the height offset stays the same.
  moved.center = toPosition + aboutUp * (center - fromPosition);
  moved.yaw = yaw + turn;
  return moved;
}

NavObstacleBox NavObstacleBox::around(const TriangleMesh& shape, const glm::quat& rotation,
                                      float padding) {
  NavObstacleBox box;
  box.yaw = yawOf(rotation);
  const float c = std::cos(box.yaw), s = std::sin(box.yaw);
  // In the box's own frame: turned back by the yaw.
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& v : shape.vertices) {
    const glm::vec3 local{c * v.x - s * v.z, v.y, s * v.x + c * v.z};
    lo = glm::min(lo, local);
    hi = glm::max(hi, local);
  }
  // With no vertices the bounds are still inverted extremes whose difference would overflow; the
  // box becomes a point at the origin, plus the padding.
  if (shape.vertices.empty()) lo = hi = glm::vec3(0.0f);
  const glm::vec3 mid = 0.5f * (lo + hi);
  // The middle was found in the turned frame, so it is turned forward again into world space; the
  // extents stay in the box's frame.
  box.center = {c * mid.x + s * mid.z, mid.y, -s * mid.x + c * mid.z};
  box.halfExtents = 0.5f * (hi - lo) + glm::vec3(padding, 0.0f, padding);
  return box;
}

NavMesh::NavMesh(const NavMeshSettings& s, const glm::vec3& origin, int layerCount,
                 const std::vector<OffMeshConnection>& connections)
    : links_(connections, s.agentRadius),
      mesh_(dtAllocNavMesh()),
      cache_(dtAllocTileCache()),
      query_(dtAllocNavMeshQuery()) {
  // The cache keeps pointers to allocator_, compressor_ and links_, so this object must stay at
  // one address for as long as the cache lives.
  configure(filter_);
  const float tile = static_cast<float>(s.tileSize) * s.cellSize;
  dtTileCacheParams cp{};
  dtVcopy(cp.orig, &origin.x);
  cp.cs = s.cellSize;
  cp.ch = s.cellHeight;
  cp.width = s.tileSize;
  cp.height = s.tileSize;
  cp.walkableHeight = s.agentHeight;
  cp.walkableRadius = s.agentRadius;
  cp.walkableClimb = s.agentMaxClimb;
  cp.maxSimplificationError = s.maxSimplificationError;
  cp.maxTiles = layerCount;
  cp.maxObstacles = s.maxObstacles;
  dtNavMeshParams mp{};
  dtVcopy(mp.orig, &origin.x);
  mp.tileWidth = tile;
  mp.tileHeight = tile;
  mp.maxTiles = layerCount;
  // The tile index takes what it needs of the shared bits and polygons get the rest: 100 layers
  // need 7 bits, leaving 15, or 32768 polygons per tile. More layers therefore mean fewer polygons
  // in each.
  mp.maxPolys = 1 << (kRefBits - bitsFor(layerCount));
  if (!cache_ || !mesh_ || !query_ ||
      dtStatusFailed(cache_->init(&cp, &allocator_, &compressor_, &links_)) ||
      dtStatusFailed(mesh_->init(&mp)) ||
      dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes)))
    throw NavBuildError("Detour could not set up a tiled mesh of " + std::to_string(layerCount) +
                        " tile layers");
}

// Works in three passes: the layers go into the cache one by one, tile data is built from them in
// parallel, and the results join the mesh one by one, since neither Detour container may be
// changed from several threads. False can leave the mesh partly filled, so the caller should
// discard it.
bool NavMesh::addLayers(std::vector<NavTileLayer> layers) {
  std::vector<dtCompressedTileRef> refs(layers.size(), 0);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    NavTileLayer& layer = layers[i];
    if (dtStatusFailed(
            cache_->addTile(layer.data.get(), layer.size, DT_COMPRESSEDTILE_FREE_DATA, &refs[i])))
      return false;
    // Released only after success: on a refusal the handle still owns the data and frees it.
    layer.data.release();  // the cache owns it now
  }
  std::vector<DetourBytes> tiles(refs.size());
  std::vector<int> sizes(refs.size(), 0);
  // Each job writes only its own slots of `tiles` and `sizes`, so no lock is needed.
  forEachTileInParallel(refs.size(),
                        [&](std::size_t i) { tiles[i] = buildTileData(refs[i], sizes[i]); });
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]) continue;  // nothing walkable left in that layer
    if (dtStatusFailed(mesh_->addTile(tiles[i].get(), sizes[i], DT_TILE_FREE_DATA, 0, nullptr)))
      return false;
    tiles[i].release();  // the mesh owns it now
  }
  return true;
}

// Runs the cached layer through regions, contours and polygons to Detour tile data the caller
// owns. The result is null when a step fails or no polygon comes out. It runs on several threads
// at once, so working data is local and the members are only read.
DetourBytes NavMesh::buildTileData(dtCompressedTileRef ref, int& size) {
  const dtTileCacheParams& p = *cache_->getParams();
  const dtCompressedTile* tile = cache_->getTileByRef(ref);
  // Climb in whole height cells, rounded down: 0.5 m with cells of 0.2 m gives 2.
  const int climb = static_cast<int>(p.walkableClimb / p.ch);
  dtTileCacheLayer* layer = nullptr;
  dtTileCacheContourSet* contours = dtAllocTileCacheContourSet(&allocator_);
  dtTileCachePolyMesh* polys = dtAllocTileCachePolyMesh(&allocator_);
  unsigned char* data = nullptr;
  size = 0;
  // The chain stops at the first failure, so no step reads the output of one that did not succeed.
  const bool built = tile && contours && polys &&
                     dtStatusSucceed(dtDecompressTileCacheLayer(
                         &allocator_, &compressor_, tile->data, tile->dataSize, &layer)) &&
                     dtStatusSucceed(dtBuildTileCacheRegions(&allocator_, *layer, climb)) &&
                     dtStatusSucceed(dtBuildTileCacheContours(
                         &allocator_, *layer, climb, p.maxSimplificationError, *contours)) &&
                     dtStatusSucceed(dtBuildTileCachePolyMesh(&allocator_, *contours, *polys));
  if (built && polys->npolys > 0) {
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = p.walkableHeight;
    params.walkableRadius = p.walkableRadius;
    params.walkableClimb = p.walkableClimb;
    params.tileX = tile->header->tx;
    params.tileY = tile->header->ty;
    // Layers stacked over the same tile square share x and y; the layer number keeps them apart.
    params.tileLayer = tile->header->tlayer;
    params.cs = p.cs;
    params.ch = p.ch;
    dtVcopy(params.bmin, tile->header->bmin);
    dtVcopy(params.bmax, tile->header->bmax);
    // Must come before dtCreateNavMeshData, which copies the polygon flags and link arrays set
    // here into the tile.
    links_.process(&params, polys->areas, polys->flags);
    if (!dtCreateNavMeshData(&params, &data, &size)) data = nullptr;
  }
  dtFreeTileCachePolyMesh(&allocator_, polys);
  dtFreeTileCacheContourSet(&allocator_, contours);
  dtFreeTileCacheLayer(&allocator_, layer);
  return DetourBytes(data);
}

// The mask is cut to the 15 area bits, so -1 becomes 0x7FFF and cannot include kNavDisabled. The
// exclusion is still needed: a switched-off link keeps its area bit and would pass the include
// test alone.
void NavMesh::configure(dtQueryFilter& filter, int areaMask) {
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & kNavAllAreas));
  filter.setExcludeFlags(kNavDisabled);
}

int NavMesh::polygonCount() const {
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile->header) count += tile->header->polyCount;
  return count;
}

int NavMesh::tileCount() const {
  return cache_->getTileCount();
}

std::optional<NavPoint> NavMesh::nearestPoly(const glm::vec3& p,
                                             const glm::vec3& halfExtents) const {
  return nearestPoly(p, halfExtents, filter_);
}

std::optional<NavPoint> NavMesh::nearestPoly(const glm::vec3& p, const glm::vec3& halfExtents,
                                             const dtQueryFilter& filter) const {
  NavPoint found;
  const dtStatus status =
      query_->findNearestPoly(&p.x, &halfExtents.x, &filter, &found.poly, &found.position.x);
  // Detour reports success with no polygon when nothing is in range.
  if (dtStatusFailed(status) || found.poly == 0) return std::nullopt;
  return found;
}

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& p, float searchDistance) const {
  // Written as a negated comparison so that NaN is turned away along with negative distances.
  if (!(searchDistance >= 0.0f)) return std::nullopt;
  // Everything within the distance lies inside the box, so the nearest point
  // in the box is the answer unless it is in a corner beyond the distance.
  const auto found = nearestPoly(p, glm::vec3(searchDistance));
  // For a distance of 2, a point offset by (1.9, 0, 1.9) is inside the box but about 2.69 away, so
  // it is refused.
  if (!found || glm::distance(found->position, p) > searchDistance) return std::nullopt;
  return found->position;
}

namespace {

// A corner of the way lies where it bends round the end of a wall, as near
// to it as the mesh's agents may go: the wall's end lies inside the angle
// between the way back and the way ahead, so the corner moves out along the
// middle of that angle, away from it. Link ends stay where they are.
void widenCorners(std::vector<glm::vec3>& corners, const std::vector<unsigned char>& kinds,
                  float clearance) {
  constexpr float kStraight = 1e-3f;
  // Directions are taken from the unmoved corners; otherwise each shift would bend the angle at
  // the next corner.
  const std::vector<glm::vec3> was = corners;
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    // Detour flags the corner where a link is entered, so the corner after a flagged one is the
    // link's far end.
    if (kinds[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION ||
        kinds[i - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)
      continue;
    glm::vec3 back = was[i - 1] - was[i], ahead = was[i + 1] - was[i];
    back.y = ahead.y = 0.0f;
    // A neighbour at the same spot, or straight above or below, gives no direction on the ground
    // to normalize.
    if (glm::length(back) < kStraight || glm::length(ahead) < kStraight) continue;
    const glm::vec3 towardTheWall = glm::normalize(back) + glm::normalize(ahead);
    // On a straight stretch the two unit vectors cancel out, leaving no side to move to.
    if (glm::length(towardTheWall) < kStraight) continue;
    // With the way back along -x and the way ahead along +z, the sum points to (-0.71, 0, 0.71); a
    // clearance of 0.2 moves the corner by about (0.14, 0, -0.14).
    corners[i] -= glm::normalize(towardTheWall) * clearance;
  }
}

}  // namespace

// Finds a corridor of polygons first, then pulls a straight line through it to get the corners.
// Though const, it uses the search nodes of the shared query_, so calls must not overlap.
NavPath NavMesh::path(const glm::vec3& from, const glm::vec3& to, const glm::vec3& halfExtents,
                      int areaMask, float clearance) const {
  constexpr int kMaxPolys = 512;
  // A filter of its own lets each call use its own area mask without touching filter_.
  dtQueryFilter filter;
  configure(filter, areaMask);
  const auto start = nearestPoly(from, halfExtents, filter);
  const auto end = nearestPoly(to, halfExtents, filter);
  if (!start || !end) return {};
  std::vector<dtPolyRef> polys(kMaxPolys);
  int polyCount = 0;
  const dtStatus found =
      query_->findPath(start->poly, end->poly, &start->position.x, &end->position.x, &filter,
                       polys.data(), &polyCount, kMaxPolys);
  if (dtStatusFailed(found) || polyCount == 0) return {};
  NavPath path;
  // A corridor cut off at kMaxPolys also ends on another polygon than the goal's, so it counts as
  // incomplete.
  path.complete = polys[polyCount - 1] == end->poly && !dtStatusDetail(found, DT_PARTIAL_RESULT);
  glm::vec3 goal = end->position;
  // The corridor stops short of the goal, so the line is aimed at the point of its last polygon
  // closest to `to`.
  if (!path.complete) query_->closestPointOnPoly(polys[polyCount - 1], &to.x, &goal.x, nullptr);
  std::vector<glm::vec3> corners(kMaxPolys);
  std::vector<unsigned char> kinds(kMaxPolys);
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(&start->position.x, &goal.x, polys.data(), polyCount,
                                              &corners[0].x, kinds.data(), nullptr, &cornerCount,
                                              kMaxPolys)))
    return {};
  corners.resize(static_cast<std::size_t>(cornerCount));
  kinds.resize(corners.size());
  if (clearance > 0.0f) widenCorners(corners, kinds, clearance);
  path.corners = std::move(corners);
  return path;
}

void NavMesh::setLinkUsable(std::size_t link, bool usable) {
  links_.setUsable(*mesh_, link, usable);
}

bool NavMesh::linkUsable(std::size_t link) const {
  return links_.usable(*mesh_, link);
}

// Runs before a request is queued: with eight waiting, the ninth first flushes them. Adding or
// removing an obstacle can thus rebuild tiles and make polygon refs stale by itself.
void NavMesh::flushIfFull() {
  if (pendingRequests_ >= kRequestsPerFlush) flushObstacles();
}

dtObstacleRef NavMesh::addObstacle(const NavObstacleBox& box) {
  flushIfFull();
  dtObstacleRef ref = 0;
  if (dtStatusFailed(cache_->addBoxObstacle(&box.center.x, &box.halfExtents.x, box.yaw, &ref)))
    return 0;
  // Only accepted requests count, so a refused one does not cause a flush.
  ++pendingRequests_;
  return ref;
}

void NavMesh::removeObstacle(dtObstacleRef obstacle) {
  flushIfFull();
  if (dtStatusSucceed(cache_->removeObstacle(obstacle))) ++pendingRequests_;
}

bool NavMesh::flushObstacles() {
  if (pendingRequests_ == 0) return false;
  pendingRequests_ = 0;
  bool upToDate = false;
  // One update call rebuilds at most one tile, so it is repeated until the cache reports nothing
  // left. A failure ends the loop, which might otherwise never finish.
  while (!upToDate)
    if (dtStatusFailed(cache_->update(0.0f, mesh_.get(), &upToDate))) break;
  return true;
}

}  // namespace hc
