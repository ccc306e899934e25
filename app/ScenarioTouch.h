#pragma once

#include <string>
#include <vector>

namespace hc {

class Input;
class TouchOverlay;

// The touch lines of a scenario (docs/scenario.md): `touch down ID X Y`,
// `touch move ID X Y` and `touch up ID`, X and Y as fractions of the screen
// from the top left. They drive the window's touch overlay, on its layout
// for a 1280x720 screen, which joins the game's input at the first such line.
// Also `expect input INPUT held|pressed|up`: what the game reads this frame.
// A malformed line throws std::runtime_error with the reason.
class ScenarioTouch {
 public:
  explicit ScenarioTouch(Input& input) : input_(input) {}

  void touch(const std::vector<std::string>& words);
  void expectInput(const std::vector<std::string>& words) const;

 private:
  TouchOverlay& overlay();

  Input& input_;
  TouchOverlay* overlay_ = nullptr;
};

}  // namespace hc
