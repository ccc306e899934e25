#pragma once

#include "engine/audio/AudioSource.h"
#include "game/levels/BriefingScript.h"

namespace hc {

class TypeRegistry;

// Level 7's briefing script, which also owns the level's earthquake: the
// fire alarm rings the school bell and, a second later, the main camera
// shakes for ten seconds to the earthquake sound of this script's own audio
// source.
class Level7_CutScene1 : public BriefingScriptOf<Level7_CutScene1> {
 public:
  static void registerType(TypeRegistry& r);

  // The earthquake as the camera feels it.
  static constexpr double kShakeDelay = 1.0;
  static constexpr double kShakeLength = 10.0;
  static constexpr float kShakeMagnitude = 4.0f;
  static constexpr float kShakeRoughness = 4.0f;
  static constexpr float kShakeFadeIn = 0.1f;

  Handle<GameObject> MainCamera;
  Handle<AudioSource> SchoolBell;
  Handle<GameObject> LevelCompleteMagicEura;

  // Called by the fire alarm.
  void EarthQuakke();

 private:
  Sequence EarthQuakeEffect();
  Sequence EarthQuakeEffectOff();
  void switchShake(bool on);
};

}  // namespace hc
