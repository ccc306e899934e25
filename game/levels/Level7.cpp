/*
 * Runs an earthquake as a chain of timed sequences. EarthQuakke rings the bell at once,
 * EarthQuakeEffect starts the shaking after its delay, and EarthQuakeEffectOff ends it. Counted
 * from the alarm, the shaking lasts from second 1 to second 11.
 */
#include "game/levels/Level7.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/CameraShake.h"

namespace hc {

void Level7_CutScene1::EarthQuakke() {
  if (SchoolBell) SchoolBell->Play();
  StartSequence(EarthQuakeEffect());
}

Sequence Level7_CutScene1::EarthQuakeEffect() {
  co_await Wait(kShakeDelay);
  switchShake(true);
  AudioSource::playOn(gameObject());  // the rumble
  if (CameraShake* shake = CameraShake::instance.get())
    shake->StartShake(kShakeMagnitude, kShakeRoughness, kShakeFadeIn);
  StartSequence(EarthQuakeEffectOff());
}

Sequence Level7_CutScene1::EarthQuakeEffectOff() {
  co_await Wait(kShakeLength);
  switchShake(false);
}

// Switches the component found on MainCamera, whereas StartShake goes to the shared CameraShake
// instance. A missing camera or component is skipped.
void Level7_CutScene1::switchShake(bool on) {
  if (!MainCamera) return;
  if (CameraShake* shake = MainCamera->GetComponent<CameraShake>()) shake->setEnabled(on);
}

void Level7_CutScene1::registerType(TypeRegistry& r) {
  r.add<Level7_CutScene1>("Level7_CutScene1")
      .field("MainCamera", &Level7_CutScene1::MainCamera)
      .field("SchoolBell", &Level7_CutScene1::SchoolBell)
      .field("LevelCompleteMagicEura", &Level7_CutScene1::LevelCompleteMagicEura)
      .method("EarthQuakke", &Level7_CutScene1::EarthQuakke);
}

}  // namespace hc
