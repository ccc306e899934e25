/*
 * Covers three UI components without drawing anything: button presses that call reflected methods
 * with a stored argument, text that is replaced when an object becomes active, and input cut to a
 * character limit. The button tests share a fixture; the others build what they need.
 */
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextOnEnable.h"

namespace hc {
namespace {

class Counter : public Behaviour {
 public:
  int presses = 0;
  int last = -1;
  void Add(int n) {
    ++presses;
    last = n;
  }
};

class ButtonPress : public ::testing::Test {
 protected:
  ButtonPress() {
    registry.add<Counter>("Counter").method("Add", &Counter::Add);
    // One binding reaches the counter with 4, the other has an empty handle and 5. Running just
    // the first leaves one press and 4 as the last value.
    button.onClick = {{&counter, registry.find("Counter")->method("Add"), 4},
                      {Handle<Component>(), registry.find("Counter")->method("Add"), 5}};
  }
  // The order matters: the references below are made from world, and the constructor body needs
  // all of these in place.
  TypeRegistry registry;
  World world;
  Counter& counter = world.createObject("Target").AddComponent<Counter>();
  GameObject& panel = world.createObject("Panel");
  Button& button = panel.AddComponent<Button>();
};

TEST_F(ButtonPress, RunsItsBindingsAndSkipsEmptyTargets) {
  EXPECT_TRUE(button.Press());
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(counter.last, 4);
}

TEST_F(ButtonPress, SwitchedOffOrOnAnInactiveObjectIgnoresPresses) {
  button.setEnabled(false);
  EXPECT_FALSE(button.Press());
  button.setEnabled(true);
  panel.SetActive(false);
  EXPECT_FALSE(button.Press());
  EXPECT_EQ(counter.presses, 0);
  panel.SetActive(true);
  EXPECT_TRUE(button.Press());
}

// A group's own wording goes onto the shared text each time the group comes
// into play, and stays when it leaves; an empty target is skipped.
TEST(TextOnEnable, WordsTheSharedTextWhenItsObjectComesIntoPlay) {
  World world;
  Text& shared = world.createObject("Note").AddComponent<Text>();
  shared.text = "default";
  GameObject& group = world.createObject("Level");
  // Inactive before the component is added, so the wording cannot go out before its target and
  // text are set.
  group.SetActive(false);
  auto& wording = group.AddComponent<TextOnEnable>();
  wording.target = &shared;
  wording.text = "level words";
  EXPECT_EQ(shared.text, "default");
  group.SetActive(true);
  EXPECT_EQ(shared.text, "level words");
  shared.text = "changed";
  group.SetActive(false);
  EXPECT_EQ(shared.text, "changed");
  group.SetActive(true);
  EXPECT_EQ(shared.text, "level words");
  world.createObject("Empty").AddComponent<TextOnEnable>().text = "nowhere";
}

TEST(InputFieldText, KeepsToTheCharacterLimit) {
  struct Case {
    int limit;
    std::string typed;
    std::string kept;
  };
  // A limit of 0 keeps everything. The last case types four two-byte characters: limit 3 keeps six
  // bytes, where a cut at three bytes would split the second character.
  const Case cases[] = {
      {5, "Bob", "Bob"},
      {5, "Bartholomew", "Barth"},
      {0, "no limit at all", "no limit at all"},
      {3, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"},  // characters, not bytes
  };
  for (const Case& c : cases) {
    InputField field;
    field.characterLimit = c.limit;
    field.setText(c.typed);
    EXPECT_EQ(field.text, c.kept) << c.typed;
  }
}

}  // namespace
}  // namespace hc
