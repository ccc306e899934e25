/*
 * Checks the touch lines of a scenario and the reasons given when one is refused. Each case gets a
 * new rig with a world, an input system and touch controls; lines are split into words and handed
 * to ScenarioTouch, whose exceptions become plain texts to compare.
 */
#include "app/ScenarioTouch.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/runtime/World.h"

namespace hc {
namespace {

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < line.size()) {
    // Without a further space find() gives npos, which is cut to the line's length. "touch up 2"
    // yields the ranges 0 to 5, 6 to 8 and 9 to 10, and then the position 11 ends the loop. Two
    // spaces in a row would give an empty word.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    out.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// A world with the player's controls up and the touch lines of a scenario.
struct TouchRig {
  // The members are built before this body runs, so the input system is already in the world when
  // the controls are added.
  TouchRig() { world.createObject("Playerthings").AddComponent<TouchControls>(); }

  // The reason a line is refused, or "" when it is taken.
  std::string refusal(const std::string& line) {
    try {
      const auto w = words(line);
      // Anything that does not begin with "touch" is taken as an expectation. The line must not be
      // empty, since its first word is read unchecked.
      w[0] == "touch" ? touch.touch(w) : touch.expectInput(w);
      return "";
    } catch (const std::runtime_error& e) {
      return e.what();
    }
  }

  World world;
  // The world owns the input system and touch refers to it, so these three must stay in this
  // order.
  Input& input = world.addSystem(std::make_unique<Input>());
  ScenarioTouch touch{input};
};

TEST(ScenarioTouch, RefusesMalformedLinesWithTheReason) {
  struct Case {
    std::vector<std::string> before;
    std::string line, reason;
  };
  const std::string usage = "touch takes: down ID X Y | move ID X Y | up ID";
  const std::string fractions = "X and Y are fractions of the screen from 0 to 1, got ";
  const Case cases[] = {
      {{}, "touch", usage},
      {{}, "touch tap 1 0.5 0.5", usage},
      {{}, "touch down 1 0.5", usage},
      {{}, "touch up 1 0.5 0.5", usage},
      {{}, "touch down one 0.5 0.5", "the finger ID is a whole number, got \"one\""},
      {{}, "touch down 1 0.5x 0.5", fractions + "\"0.5x\""},
      {{}, "touch down 1 0.5 1.5", fractions + "\"1.5\""},
      {{}, "touch down 1 -0.1 0.5", fractions + "\"-0.1\""},
      {{}, "touch down 1 nan 0.5", fractions + "\"nan\""},
      {{}, "touch move 2 0.5 0.5", "finger 2 is not down"},
      {{}, "touch up 2", "finger 2 is not down"},
      {{"touch down 2 0.5 0.5"}, "touch down 2 0.6 0.6", "finger 2 is already down"},
      {{"touch down 2 0.5 0.5", "touch up 2"}, "touch up 2", "finger 2 is not down"},
      {{}, "expect input Fire2 held", "unknown input \"Fire2\""},
      {{}, "expect input Fire1 down", "expect input Fire1 takes held, pressed or up"},
      {{}, "expect input Fire1", "expect input INPUT held|pressed|up"},
      {{}, "expect input Fire1 held", "expected Fire1 held, it is up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Fingers stay down until they are lifted, so a shared rig would carry them from one case into
    // the next.
    TouchRig rig;
    // A preparing line that is refused ends the test, as the case would then check something else.
    for (const std::string& line : c.before) ASSERT_EQ(rig.refusal(line), "");
    EXPECT_EQ(rig.refusal(c.line), c.reason);
  }
}

}  // namespace
}  // namespace hc
