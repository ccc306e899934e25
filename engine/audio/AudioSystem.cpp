/*
 * Keeps the list of playing voices on its own clock and mirrors each change to the backend. A
 * frame's update moves the clock, drops ended voices, finds the listener, places the remaining
 * voices and finally advances the backend. Nothing reports back from the backend: a voice counts
 * as ended by clock and clip length alone.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/runtime/World.h"

namespace hc {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, AudioClips clips)
    : backend_(std::move(backend)), clips_(std::move(clips)) {}

VoiceId AudioSystem::play(std::string_view clipName, const GameObject& owner, bool loop,
                          float volume, const SoundPlacement& placement) {
  Playing p{Voice{nextId_++, clips_.find(clipName), owner.path(), loop, volume, {}}, clock_,
            Handle<GameObject>(const_cast<GameObject*>(&owner)), placement};
  // Set before the backend hears of the voice, so it starts at its placed level and not at full
  // gain.
  p.voice.gains = gainsOf(p);
  backend_->play(p.voice);
  playing_.push_back(std::move(p));
  return playing_.back().voice.id;
}

void AudioSystem::stop(VoiceId voice) {
  auto it = std::find_if(playing_.begin(), playing_.end(),
                         [voice](const Playing& p) { return p.voice.id == voice; });
  // An ended voice is left for the next update to erase; the backend needs no stop for it, as it
  // ends there by itself.
  if (it == playing_.end() || ended(*it)) return;
  backend_->stop(it->voice);
  playing_.erase(it);
}

bool AudioSystem::ended(const Playing& p) const {
  // A 1.5 second clip started at clock 10 has ended once the clock reaches 11.5.
  return !p.voice.loop && clock_ - p.startedAt >= p.voice.clip.length;
}

const AudioSystem::Playing* AudioSystem::find(VoiceId voice) const {
  for (const Playing& p : playing_)
    if (p.voice.id == voice) return &p;
  return nullptr;
}

bool AudioSystem::isPlaying(VoiceId voice) const {
  const Playing* p = find(voice);
  return !paused_ && p && !ended(*p);
}

void AudioSystem::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  paused ? backend_->pauseAll() : backend_->resumeAll();
}

void AudioSystem::setVolume(AudioBus bus, float volume) {
  // Only stores the value; voices already playing take it up when an update next places them.
  volumes_[static_cast<std::size_t>(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

// A source whose object is gone keeps the place it was last heard at.
VoiceGains AudioSystem::gainsOf(const Playing& p) const {
  const float bus = volume(p.voice.clip.bus);
  const GameObject* owner = p.owner.get();
  if (!p.placement.spatial || !listener_ || !owner) return {bus, bus};
  const VoiceGains g = spatialGains(*listener_, owner->transform().position(), p.placement);
  // A bus at 0.5 with spatial gains of 0.8 and 0.2 gives 0.4 and 0.1.
  return {bus * g.left, bus * g.right};
}

void AudioSystem::earlyUpdate(World& world) {
  // The clock stands still while paused, so no voice ages towards its end.
  if (paused_) return;
  const double step = world.time().unscaledDeltaTime();
  clock_ += step;
  std::erase_if(playing_, [this](const Playing& p) { return ended(p); });
  listener_ = findListener_ ? findListener_(world) : std::nullopt;
  for (Playing& p : playing_) {
    // Without its owner gainsOf would give flat gains, so the last ones are left alone.
    if (!p.owner && p.placement.spatial) continue;
    p.voice.gains = gainsOf(p);
    backend_->place(p.voice.id, p.voice.gains);
  }
  // Comes last so that a backend mixing here uses this frame's gains.
  backend_->advance(step);
}

}  // namespace hc
