#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/runtime/System.h"

namespace hc {

class GameObject;

// The game's sound: which voices play, on the audio clock, through one
// backend. Sound runs on real time: the time scale does not slow it, so a
// game paused by time scale still has its menu sounds; the game stops sound
// with setPaused.
//
// The global pause works like a game engine's listener pause: every voice
// holds its place and carries on from there on resume; while paused no source
// reports playing; a Play() asked for while paused starts from the beginning
// on resume; Stop() works as usual.
class AudioSystem final : public System {
 public:
  AudioSystem(std::unique_ptr<AudioBackend> backend, AudioClips clips);

  VoiceId play(std::string_view clipName, const GameObject& owner, bool loop, float volume);
  void stop(VoiceId voice);
  bool isPlaying(VoiceId voice) const;

  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Seconds of unpaused real time since the start.

  const AudioClips& clips() const { return clips_; }
  AudioBackend& backend() const { return *backend_; }

  void earlyUpdate(World& world) override;

 private:
  struct Playing {
    Voice voice;
    double startedAt;
  };
  bool ended(const Playing& p) const;
  const Playing* find(VoiceId voice) const;

  std::unique_ptr<AudioBackend> backend_;
  AudioClips clips_;
  std::vector<Playing> playing_;
  VoiceId nextId_ = 1;
  double clock_ = 0.0;
  bool paused_ = false;
};

}  // namespace hc
