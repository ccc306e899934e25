#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "game/core/Dialoges.h"
#include "tests/game/core/GameplayFixture.h"

namespace hc::test {

// Notes "+<path>" when its object comes into play and "-<path>" when it goes,
// so a test reads back what a level script switched, in order.
class SwitchRecorder : public Behaviour {
 public:
  static inline std::vector<std::string> switches;

  void OnEnable() override { switches.push_back("+" + gameObject().path()); }
  void OnDisable() override { switches.push_back("-" + gameObject().path()); }
};

inline void levelFixtureTypes(TypeRegistry& r) {
  r.add<SwitchRecorder>("SwitchRecorder");
}

// One family of levels from a small scene of tests/game/levels/scenes: just
// the objects its scripts touch, on the real runtime.
class LevelFixture : public GameplayFixture {
 protected:
  void loadFamily(const std::string& file) {
    makeGame({levelFixtureTypes});
    load(std::string(HC_LEVEL_FIXTURES) + "/" + file);
  }
  // Activates a level's group as the level activation does; what the
  // group's creation steps switch is left out of the record, so the record
  // starts with the scripts' first frame.
  void startLevel(int level) {
    store().setInt("level", level);
    const std::string group = groupOf(level);
    ASSERT_NE(world().findPath(group), nullptr) << group;
    world().findPath(group)->SetActive(true);
    SwitchRecorder::switches.clear();
    frames(1);
  }
  static std::string groupOf(int level) {
    return (level < 10 ? "Level0" : "Level") + std::to_string(level);
  }
  std::vector<std::string> takeSwitches() { return std::exchange(SwitchRecorder::switches, {}); }
  Dialoges& dialogues() { return *Dialoges::instance; }
  std::string dialogueShown() {
    std::string s;
    for (int i = 1; i <= 4; ++i) s += active("Talk/D" + std::to_string(i)) ? '1' : '0';
    return s;
  }
};

}  // namespace hc::test
