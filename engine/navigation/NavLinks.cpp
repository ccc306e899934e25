/*
 * Holds the off-mesh links as the parallel arrays Detour's tile builder reads, and switches single
 * links on and off in a live mesh. The constructor writes one entry per connection, process lends
 * the arrays to a tile being built, and setUsable changes both the stored flags and the polygons
 * already in the mesh, so present and later tiles agree. A link's index doubles as its Detour user
 * id, which is how its polygons are found again.
 */
#include "engine/navigation/NavLinks.h"

#include <algorithm>

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace hc {

NavLinks::NavLinks(const std::vector<OffMeshConnection>& connections, float radius) {
  for (std::size_t i = 0; i < connections.size(); ++i) {
    const OffMeshConnection& c = connections[i];
    const int area = std::clamp(c.area, 0, kNavAreaCount - 1);
    verts_.insert(verts_.end(), {c.start.x, c.start.y, c.start.z, c.end.x, c.end.y, c.end.z});
    radii_.push_back(radius);
    directions_.push_back(c.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    areas_.push_back(static_cast<unsigned char>(area));
    flags_.push_back(navAreaFlag(area));
    ids_.push_back(static_cast<unsigned int>(i));
  }
}

// NavMesh::addLayers has several tiles built at once, so this only reads the members. The lent
// pointers stay valid because the arrays keep their size after construction.
void NavLinks::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                       unsigned short* polyFlags) {
  for (int i = 0; i < params->polyCount; ++i) {
    // Obstacles left no other area than walkable ground behind.
    polyAreas[i] = 0;
    polyFlags[i] = navAreaFlag(0);
  }
  params->offMeshConVerts = verts_.data();
  params->offMeshConRad = radii_.data();
  params->offMeshConDir = directions_.data();
  params->offMeshConAreas = areas_.data();
  params->offMeshConFlags = flags_.data();
  params->offMeshConUserID = ids_.data();
  params->offMeshConCount = static_cast<int>(flags_.size());
}

template <class F>
void NavLinks::forEachPoly(const dtNavMesh& mesh, std::size_t link, F&& f) const {
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // A slot without a header holds no tile.
    if (!tile->header) continue;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int c = 0; c < tile->header->offMeshConCount; ++c)
      if (tile->offMeshCons[c].userId == link)
        f(base | static_cast<dtPolyRef>(tile->offMeshCons[c].poly));
  }
}

void NavLinks::setUsable(dtNavMesh& mesh, std::size_t link, bool usable) {
  if (link >= flags_.size()) return;
  const unsigned short area = navAreaFlag(areas_[link]);
  // The area bit stays beside the switch: area 2 gives 4 when on and 4 | 32768 = 32772 when off.
  flags_[link] = usable ? area : static_cast<unsigned short>(area | kNavDisabled);
  forEachPoly(mesh, link, [&](dtPolyRef ref) { mesh.setPolyFlags(ref, flags_[link]); });
}

bool NavLinks::usable(const dtNavMesh& mesh, std::size_t link) const {
  if (link >= flags_.size() || (flags_[link] & kNavDisabled) != 0) return false;
  bool present = false;
  forEachPoly(mesh, link, [&](dtPolyRef) { present = true; });
  return present;
}

}  // namespace hc
