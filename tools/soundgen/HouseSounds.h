#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace hc::soundgen {

struct NamedSound {
  std::string name;  // the clip name; the file is name + ".wav"
  SampleBuffer sound;
};

// Every sound of the house, drawn from the recipes in HouseSounds.cpp.
std::vector<NamedSound> houseSounds();

}  // namespace hc::soundgen
