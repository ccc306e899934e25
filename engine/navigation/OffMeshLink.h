#pragma once

#include <optional>

#include "engine/navigation/NavMeshBuilder.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

namespace hc {

class GameObject;
class TypeRegistry;

// A way between two spots the walkable surface does not join (a climb onto a
// ledge, a ladder, a one-way drop through a hatch). `start` and `end` are usually two children
// placed on the floor at either side; their positions are taken when the mesh
// is built. Agents may use the link exactly while its object is active in the
// scene, so a scene opens or closes it by switching the object.
class OffMeshLink : public Component {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> start;
  Handle<GameObject> end;
  bool bidirectional = true;  // else only from start to end
  int area = 0;  // 0..14: only agents whose areaMask has this bit take it; 0 is everyone's ground

  // Nothing while either end is missing.
  std::optional<OffMeshConnection> connection() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void announce(bool usable);
};

}  // namespace hc
