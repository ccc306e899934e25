/*
 * Pins the text names of controls and axes: the parsers turn a name into a control or an axis and
 * return an empty optional for one they don't know, while inputName writes a name that parses back
 * to the same control.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/InputControl.h"

namespace hc {
namespace {

TEST(InputNameTest, ParsesTheNamesScriptsUse) {
  struct Case {
    std::string name;
    std::optional<InputControl> expected;
  };
  // Virtual key names are case-sensitive, so "space" fails, but "key:Q" folds to 'q'. After "key:"
  // comes one character or a known word such as "escape"; nothing at all, or "77", is refused.
  const Case cases[] = {
      {"F", InputControl::key(VirtualKey::F)},
      {"Space", InputControl::key(VirtualKey::Space)},
      {"LeftShift", InputControl::key(VirtualKey::LeftShift)},
      {"I", InputControl::key(VirtualKey::I)},
      {"Fire1", InputControl::button(InputButton::Fire1)},
      {"key:7", InputControl::physical('7')},
      {"key:Q", InputControl::physical('q')},
      {"key:escape", InputControl::physical(27)},
      {"key:", std::nullopt},
      {"key:77", std::nullopt},
      {"space", std::nullopt},
      {"Fire2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseInputName(c.name), c.expected) << c.name;
}

// Checks only the round trip, so the spelling inputName chooses is left open.
TEST(InputNameTest, NamesReadBackAsTheSameControl) {
  const InputControl controls[] = {InputControl::key(VirtualKey::LeftShift),
                                   InputControl::button(InputButton::Fire1),
                                   InputControl::physical('7'),
                                   InputControl::physical('q'),
                                   InputControl::physical(27),
                                   InputControl::physical(' ')};
  for (const InputControl& c : controls) EXPECT_EQ(parseInputName(inputName(c)), c) << inputName(c);
}

TEST(InputNameTest, ParsesAxisNames) {
  EXPECT_EQ(parseAxisName("Mouse X"), Axis::MouseX);
  EXPECT_EQ(parseAxisName("Vertical"), Axis::Vertical);
  // The enumerator's spelling is not a name: the space in "Mouse X" is required.
  EXPECT_EQ(parseAxisName("MouseX"), std::nullopt);
}

}  // namespace
}  // namespace hc
