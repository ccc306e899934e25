#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/ui/Button.h"

namespace hc {

class AudioSource;
class TypeRegistry;

// The level grid: one button per level, locked above the highest unlocked
// level; a press stores the level and opens the mission-start dialog, whose
// play button goes on to the loading screen.
class LevelSelection : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::string BtnClickClip;            // not played by this screen
  std::vector<Handle<Button>> levels;  // element i: level i + 1, with a "lock" child
  std::string lockSprite;
  bool multipleLocks = false;
  std::vector<std::string> multipleLockSprite;
  Handle<GameObject> startmission;
  std::int32_t mylevelselect = 0;

  // The platform's large activity spinner; the platform hides it once the
  // next scene has loaded.
  static void startDialog(World& world);

  void Start() override;

  void btnSelectLevel(int levelNum);
  void playbutton();
  void btn_back();

 private:
  Sequence LoadLoading();
  Sequence Backtomenu();
  void showLock(Button& button, std::size_t index, bool locked);
  const std::string& lockSpriteFor(std::size_t index);

  Handle<AudioSource> srcBtnClick;
  bool warnedMissingSprite_ = false;
};

}  // namespace hc
