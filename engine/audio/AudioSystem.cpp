#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/runtime/World.h"

namespace hc {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, AudioClips clips)
    : backend_(std::move(backend)), clips_(std::move(clips)) {}

VoiceId AudioSystem::play(std::string_view clipName, const GameObject& owner, bool loop,
                          float volume) {
  Playing p{Voice{nextId_++, clips_.find(clipName), owner.path(), loop, volume}, clock_};
  backend_->play(p.voice);
  playing_.push_back(std::move(p));
  return playing_.back().voice.id;
}

void AudioSystem::stop(VoiceId voice) {
  auto it = std::find_if(playing_.begin(), playing_.end(),
                         [voice](const Playing& p) { return p.voice.id == voice; });
  if (it == playing_.end() || ended(*it)) return;
  backend_->stop(it->voice);
  playing_.erase(it);
}

bool AudioSystem::ended(const Playing& p) const {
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

void AudioSystem::earlyUpdate(World& world) {
  if (paused_) return;
  clock_ += world.time().unscaledDeltaTime();
  std::erase_if(playing_, [this](const Playing& p) { return ended(p); });
}

}  // namespace hc
