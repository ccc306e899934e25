#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace hc {

// The silent backend of headless runs and tests: a line per request
// ("play doorOpen on House/Door", "stop ...", "pause all", "resume all").
class NullAudioBackend final : public AudioBackend {
 public:
  void play(const Voice& voice) override { lines_.push_back(describe("play ", voice)); }
  void stop(const Voice& voice) override { lines_.push_back(describe("stop ", voice)); }
  void pauseAll() override { lines_.emplace_back("pause all"); }
  void resumeAll() override { lines_.emplace_back("resume all"); }

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  static std::string describe(const char* what, const Voice& voice) {
    return what + voice.clip.name + " on " + voice.owner;
  }
  std::vector<std::string> lines_;
};

}  // namespace hc
