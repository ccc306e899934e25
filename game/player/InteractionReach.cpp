/*
 * Calls the wired function at the moment of use, checking both for an unwired reach and for a null
 * result.
 */
#include "game/player/InteractionReach.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/GameObject.h"

namespace hc {

void InteractionReach::activate(const Object& object) {
  if (!object) return;
  if (GameObject* found = object()) found->SetActive(true);
}

void InteractionReach::play(const Sound& sound) {
  if (!sound) return;
  if (AudioSource* source = sound()) source->Play();
}

}  // namespace hc
