#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/Dialoges.h"
#include "game/neighbour/NeighbourAi.h"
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

// A SwitchRecorder that also notes whether `light` had gone dark when its
// object went: "-<path> (dark)" or "-<path> (lit)".
class DarknessProbe : public Behaviour {
 public:
  Handle<Light> light;

  void OnEnable() override { SwitchRecorder::switches.push_back("+" + gameObject().path()); }
  void OnDisable() override {
    const bool dark = light && light->color == glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    SwitchRecorder::switches.push_back("-" + gameObject().path() + (dark ? " (dark)" : " (lit)"));
  }
};

inline void levelFixtureTypes(TypeRegistry& r) {
  r.add<SwitchRecorder>("SwitchRecorder");
  r.add<DarknessProbe>("DarknessProbe").field("light", &DarknessProbe::light);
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
  // Puts a body where the object at `path` stands and lets the physics see it.
  void moveInto(const std::string& who, const std::string& path) {
    world().findPath(who)->transform().setPosition(world().findPath(path)->transform().position());
    frames(2);
  }
  void moveAway(const std::string& who) {
    world().findPath(who)->transform().setPosition({0, 1, -100});
    frames(2);
  }
  void switchOn(const std::string& path) { world().findPath(path)->SetActive(true); }
  void press(const std::string& path) { world().findPath(path)->GetComponent<Button>()->Press(); }
  // The player types: the text field at `path` holds `text` from now on.
  void type(const std::string& path, const std::string& text) {
    world().findPath(path)->GetComponent<InputField>()->setText(text);
  }
  // The fixtures' "Walker" (a body tagged as the player) goes into the
  // object at `path` and away again.
  void walkInto(const std::string& path) {
    moveInto("Walker", path);
    moveAway("Walker");
  }
  Dialoges& dialogues() { return *Dialoges::instance; }
  NeighbourAi& neighbourAi() { return *NeighbourAi::instance; }
  std::string dialogueShown() {
    std::string s;
    for (int i = 1; i <= 4; ++i) s += active("Talk/D" + std::to_string(i)) ? '1' : '0';
    return s;
  }
};

}  // namespace hc::test
