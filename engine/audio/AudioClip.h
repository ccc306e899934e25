#pragma once

#include <string>

namespace hc {

// A sound by name. The game has no sound files: a clip is a length and the
// pitch of the tone the SDL output plays for it.
struct AudioClip {
  std::string name;
  double length = 1.0;       // seconds
  float frequency = 440.0f;  // Hz
};

}  // namespace hc
