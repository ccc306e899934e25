/*
 * Passes a component's play and stop requests to the world's AudioSystem and remembers a single
 * voice id, so a new play replaces the last one. Enabling and disabling the component go through
 * the same calls. The id can outlive its voice, so whether it still plays is asked of the system.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/World.h"

namespace hc {

AudioSystem* AudioSource::audio() const {
  return world().service<AudioSystem>();
}

void AudioSource::setClip(std::string name) {
  // Setting the current name again must not cut off the sound.
  if (name == clip) return;
  Stop();
  clip = std::move(name);
}

void AudioSource::Play() {
  Stop();
  AudioSystem* a = audio();
  if (a && !clip.empty())
    voice_ = a->play(clip, gameObject(), loop, volume, {spatial, minDistance, maxDistance});
}

void AudioSource::playOn(const GameObject& object) {
  if (AudioSource* sound = object.GetComponent<AudioSource>()) sound->Play();
}

// Fine to call after a one-shot has run out, as the system ignores ended and unknown ids.
void AudioSource::Stop() {
  if (AudioSystem* a = audio(); a && voice_) a->stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  const AudioSystem* a = audio();
  return a && voice_ && a->isPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // With playsOut the id is kept, so a later Play() still cuts the old sound first.
  if (loop || !playsOut) Stop();
}

void AudioSource::registerType(TypeRegistry& r) {
  r.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("spatial", &AudioSource::spatial)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      .field("playsOut", &AudioSource::playsOut)
      .method("Play", &AudioSource::Play)
      .method("Stop", &AudioSource::Stop);
}

}  // namespace hc
