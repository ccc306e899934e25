#pragma once

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "game/levels/LevelScript.h"

namespace hc {

class TypeRegistry;

// Level 17's staging script. The television plays from the end of the
// opening scene; the light switch shows the frying pan and the trap the
// checkpoint chain (both reach this script's fields); the goal hands over to
// CutScene2, whose closing scene completes the level.
class Level17 : public LevelScriptOf<Level17> {
 public:
  static void registerType(TypeRegistry& r);

  Handle<GameObject> Player;
  Handle<GameObject> Playerthings;
  Handle<GameObject> Enemy;
  Handle<AudioSource> TVSound;
  Handle<GameObject> Cutscene1;
  float Cutscene1Offtime = 0.0f;
  Handle<GameObject> Cutscene2;
  float Cutscene2Offtime = 0.0f;
  Handle<GameObject> FryPan;
  Handle<GameObject> CheckPoints;
  Handle<GameObject> MagicEuraLight;
  std::int32_t num = 0;  // counted, never acted on

  void Start() override;
  void Update() override;
  // Called by the goal on every entry; the first completion wins.
  void CutScene2();
  std::int32_t onceFlag() const { return num1; }

 private:
  Sequence Cutscene1Off();
  Sequence Cutscene2Off();

  std::int32_t num1 = 1;
};

}  // namespace hc
