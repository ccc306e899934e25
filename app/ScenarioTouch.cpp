/*
 * Carries out the touch lines of a script as finger calls on one overlay, and checks how a named
 * input reads. Which fingers are down is kept in the overlay, so a finger must go down before it
 * can move or lift.
 */
#include "app/ScenarioTouch.h"

#include <memory>
#include <stdexcept>

#include "app/NumberText.h"
#include "engine/input/Input.h"
#include "engine/input/TouchOverlay.h"

namespace hc {
namespace {

constexpr const char* kTouchUsage = "touch takes: down ID X Y | move ID X Y | up ID";

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what);
}

TouchOverlay::FingerId fingerId(const std::string& text) {
  const auto id = parseNumber<TouchOverlay::FingerId>(text);
  if (!id) fail("the finger ID is a whole number, got \"" + text + "\"");
  return *id;
}

float screenFraction(const std::string& text) {
  const auto v = parseNumber<float>(text);
  // NaN fails both comparisons, so negating the range test rejects it; testing for below 0 or
  // above 1 would let it through.
  if (!v || !(*v >= 0.0f && *v <= 1.0f))  // NaN is no fraction
    fail("X and Y are fractions of the screen from 0 to 1, got \"" + text + "\"");
  return *v;
}

}  // namespace

TouchOverlay& ScenarioTouch::overlay() {
  // Ownership goes to the input; the pointer kept here makes later lines reuse the same overlay
  // and its fingers.
  if (!overlay_) overlay_ = &input_.addSource(std::make_unique<TouchOverlay>());
  return *overlay_;
}

void ScenarioTouch::touch(const std::vector<std::string>& words) {
  const std::string verb = words.size() > 1 ? words[1] : "";
  // The count includes the command word: "touch up 3" has 3 words, "touch down 3 0.5 0.5" has 5.
  const std::size_t wanted = verb == "up" ? 3 : 5;
  if ((verb != "down" && verb != "move" && verb != "up") || words.size() != wanted)
    fail(kTouchUsage);
  const TouchOverlay::FingerId id = fingerId(words[2]);
  TouchOverlay& pad = overlay();
  const std::string finger = "finger " + words[2];
  if (verb == "down" && pad.isDown(id)) fail(finger + " is already down");
  if (verb != "down" && !pad.isDown(id)) fail(finger + " is not down");
  // Lifting must return here, since its line has no words[3] or words[4] to read.
  if (verb == "up") return pad.fingerUp(id);
  const glm::vec2 at{screenFraction(words[3]), screenFraction(words[4])};
  verb == "down" ? pad.fingerDown(id, at) : pad.fingerMove(id, at);
}

void ScenarioTouch::expectInput(const std::vector<std::string>& words) const {
  if (words.size() != 4) fail("expect input INPUT held|pressed|up");
  const auto control = parseInputName(words[2]);
  if (!control) fail("unknown input \"" + words[2] + "\"");
  const std::string& want = words[3];
  if (want != "held" && want != "pressed" && want != "up")
    fail("expect input " + words[2] + " takes held, pressed or up");
  const bool held = input_.controlHeld(*control), pressed = input_.controlDown(*control);
  // If held and pressed are both true, wanting "held" passes, while wanting "up" fails and reports
  // "pressed".
  const bool ok = want == "held" ? held : want == "pressed" ? pressed : !held;
  const std::string seen = pressed ? "pressed" : held ? "held" : "up";
  if (!ok) fail("expected " + words[2] + " " + want + ", it is " + seen);
}

}  // namespace hc
