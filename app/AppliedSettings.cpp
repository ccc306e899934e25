/*
 * Reads the settings service afresh each frame and pushes the values outward, with no cached copy
 * or change check. A missing service ends the update, while a missing sound system, player or
 * camera skips just the part that needs it.
 */
#include "app/AppliedSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "game/player/SC_FPSController.h"

namespace hc {

void AppliedSettings::earlyUpdate(World& world) {
  const Settings* settings = world.service<Settings>();
  if (!settings) return;
  const PlayerSettings chosen = PlayerSettings::read(*settings);
  if (auto* audio = world.service<AudioSystem>()) {
    audio->setVolume(AudioBus::Music, chosen.musicVolume);
    audio->setVolume(AudioBus::Effects, chosen.effectsVolume);
    audio->setVolume(AudioBus::Voice, chosen.voiceVolume);
  }
  const SC_FPSController* player = SC_FPSController::instance.get();
  // Without a player or its camera this stays null and the field of view waits; the volumes are
  // set regardless.
  GameObject* eyes = player ? player->playerCamera.get() : nullptr;
  if (Camera* camera = eyes ? eyes->GetComponent<Camera>() : nullptr)
    camera->fieldOfView = chosen.fieldOfView;
}

}  // namespace hc
