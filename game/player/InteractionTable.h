#pragma once

#include <string_view>

#include "engine/runtime/World.h"
#include "game/player/InteractionReach.h"

namespace hc {

class PlayerInteractions;

// How an item's hand object comes into the hands when its timed sequence
// completes.
struct HeldItem {
  enum class Key { None, White, Coloured };

  Handle<GameObject> PlayerInteractions::*hand;
  double wait = 1.0;
  Key key = Key::None;    // sets IsWhiteKeyinHand first
  bool fryPan = false;    // the frying-pan hit plays on "Fire1"
  bool throwable = true;  // the throw key works with it
  bool gun = false;       // its Firing may fire
};

// One of the 24 interaction tags, in the order they are tested: the prompt's
// debug line and the branch F runs. The items whose branch is the plain one
// (takeItem) say here how it goes: pose, controls, level reaction, sequence.
struct Interaction {
  using Branch = void (PlayerInteractions::*)(GameObject& target, const Interaction& row);
  using Step = void (PlayerInteractions::*)();
  using Timed = Sequence (PlayerInteractions::*)();

  std::string_view tag;
  std::string_view detected;  // empty: the prompt shows without a line
  Branch act;
  Timed sequence = nullptr;  // the item sequence that shows its hand object
  Step pose = nullptr;
  bool removesIcon = false;  // its minimap icon goes at once
  bool showsFire = false;
  const InteractionReach::Object* reaction = nullptr;  // activated before the sequence
  Timed then = nullptr;                                // started after the item sequence
};

}  // namespace hc
