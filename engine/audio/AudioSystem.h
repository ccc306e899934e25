#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/SoundPlacement.h"
#include "engine/runtime/Handle.h"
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
//
// Each frame every voice is placed again: its bus volume (effects, music,
// voice) and, for a spatial source, its distance and side from the listener.
class AudioSystem final : public System {
 public:
  // Where the listener is this frame; none: every voice is heard flat.
  using ListenerFinder = std::function<std::optional<Listener>(const World&)>;

  AudioSystem(std::unique_ptr<AudioBackend> backend, AudioClips clips);

  VoiceId play(std::string_view clipName, const GameObject& owner, bool loop, float volume,
               const SoundPlacement& placement = {});
  void stop(VoiceId voice);
  bool isPlaying(VoiceId voice) const;

  void setPaused(bool paused);
  bool paused() const { return paused_; }

  void setListenerFinder(ListenerFinder finder) { findListener_ = std::move(finder); }
  // 0 (silent) to 1 (full); out-of-range values are clamped.
  void setVolume(AudioBus bus, float volume);
  float volume(AudioBus bus) const { return volumes_[static_cast<std::size_t>(bus)]; }

  const AudioClips& clips() const { return clips_; }
  AudioBackend& backend() const { return *backend_; }

  void earlyUpdate(World& world) override;

 private:
  struct Playing {
    Voice voice;
    double startedAt;
    Handle<GameObject> owner;
    SoundPlacement placement;
  };
  bool ended(const Playing& p) const;
  const Playing* find(VoiceId voice) const;
  VoiceGains gainsOf(const Playing& p) const;

  std::unique_ptr<AudioBackend> backend_;
  AudioClips clips_;
  std::vector<Playing> playing_;
  VoiceId nextId_ = 1;
  double clock_ = 0.0;
  bool paused_ = false;
  ListenerFinder findListener_;
  std::optional<Listener> listener_;
  std::array<float, 3> volumes_{1.0f, 1.0f, 1.0f};
};

}  // namespace hc
