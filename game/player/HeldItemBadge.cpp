/*
 * Polls the hand objects each frame and mirrors the first one that is out onto the HUD. That one
 * lookup drives everything: whether it found something sets the badge's visibility, the found
 * object's mesh gives the swatch colour, and the template name in its ThrowEventCall gives the
 * label.
 */
#include "game/player/HeldItemBadge.h"

#include <cctype>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/ThrowEventCall.h"

namespace hc {

void HeldItemBadge::Update() {
  GameObject* item = heldItem();
  GameObject* shown = badge.get();
  // The badge is switched only when its state differs from the wanted one, so SetActive is not
  // called again every frame.
  if (shown && shown->activeSelf() != (item != nullptr)) shown->SetActive(item != nullptr);
  if (!item) return;
  // A hand object's model lists the item's main colour first; a see-through
  // part (a water bottle) still gives a solid swatch.
  if (Image* s = swatch.get())
    if (const auto* mesh = item->GetComponentInChildren<MeshRenderer>(true))
      s->color = glm::vec4(glm::vec3(mesh->color), 1.0f);
  // heldItem returns only children that carry a ThrowEventCall, so the component is used here
  // without a null check.
  if (Text* t = label.get())
    t->setText(spokenName(item->GetComponent<ThrowEventCall>()->MainPrefabObject));
}

// The first hand object out that stands for an item.
GameObject* HeldItemBadge::heldItem() const {
  const GameObject* h = hands.get();
  if (!h) return nullptr;
  for (const auto& child : h->children())
    if (child->activeSelf() && child->GetComponent<ThrowEventCall>()) return child.get();
  return nullptr;
}

std::string HeldItemBadge::spokenName(const std::string& templateName) {
  std::string out;
  for (std::size_t i = 0; i < templateName.size(); ++i) {
    const char c = templateName[i];
    // A space goes in only where an uppercase letter follows a lowercase one: "WaterGun" is split
    // before the G, while "TVSet" stays whole. The casts matter because the cctype functions are
    // undefined for negative char values.
    const bool wordStarts = i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
                            std::islower(static_cast<unsigned char>(templateName[i - 1]));
    if (wordStarts) out += ' ';
    out += c;
  }
  return out;
}

void HeldItemBadge::registerType(TypeRegistry& r) {
  r.add<HeldItemBadge>("HeldItemBadge")
      .field("hands", &HeldItemBadge::hands)
      .field("badge", &HeldItemBadge::badge)
      .field("swatch", &HeldItemBadge::swatch)
      .field("label", &HeldItemBadge::label);
}

}  // namespace hc
