#pragma once

#include <cstddef>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <glm/vec3.hpp>

namespace hc {

// Areas say who may walk a polygon: ground is area 0, an off-mesh link
// carries its own area, and an agent's area mask lists the areas it may use.
// A polygon's flags hold the bit of its area, so a query filter whose include
// flags are the agent's mask keeps out the links it may not take; a
// switched-off link also carries kNavDisabled.
inline constexpr int kNavAreaCount = 15;
inline constexpr int kNavAllAreas = (1 << kNavAreaCount) - 1;
inline constexpr unsigned short kNavDisabled = 1u << kNavAreaCount;
inline constexpr unsigned short navAreaFlag(int area) {
  return static_cast<unsigned short>(1u << area);
}

// A hand-placed connection the walkable surface does not have by itself (a
// jump onto a ledge, a drop from a window, a ladder). Both ends should rest on
// walkable ground within a tile of each other; one whose start is off the
// mesh is left out.
struct OffMeshConnection {
  glm::vec3 start{0.0f};
  glm::vec3 end{0.0f};
  bool bidirectional = true;
  int area = 0;  // 0..kNavAreaCount-1
};

// The mesh's off-mesh links, addressed by their index in the list the mesh was
// built from. The tile cache asks it for every tile it (re)builds, so a link
// keeps its switch through obstacle changes.
class NavLinks final : public dtTileCacheMeshProcess {
 public:
  NavLinks(const std::vector<OffMeshConnection>& connections, float radius);

  std::size_t count() const { return flags_.size(); }
  // Applies to the tiles in `mesh` now and to those built later.
  void setUsable(dtNavMesh& mesh, std::size_t link, bool usable);
  // Switched on and present in the mesh (Detour drops a link starting off it).
  bool usable(const dtNavMesh& mesh, std::size_t link) const;

  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override;

 private:
  // Calls f(ref) for the polygon of `link` in every tile that holds it.
  template <class F>
  void forEachPoly(const dtNavMesh& mesh, std::size_t link, F&& f) const;

  std::vector<float> verts_, radii_;
  std::vector<unsigned char> directions_, areas_;
  std::vector<unsigned short> flags_;
  std::vector<unsigned int> ids_;
};

}  // namespace hc
