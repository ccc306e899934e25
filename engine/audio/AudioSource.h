#pragma once

#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundPlacement.h"
#include "engine/runtime/Component.h"

namespace hc {

class AudioSystem;
class TypeRegistry;

// Plays a clip at its object. Without an AudioSystem in the world it stays
// silent and never reports playing.
class AudioSource : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::string clip;         // a name from assets/audio/clips.json, or any other
  bool playOnAwake = true;  // plays each time the source comes live
  bool loop = false;
  float volume = 1.0f;
  // A spatial source is heard from where its object is (see SoundPlacement);
  // a flat one, like a menu click, the same everywhere.
  bool spatial = false;
  float minDistance = 1.0f;
  float maxDistance = 30.0f;
  // A one-shot that plays to its end when its object is hidden, as a door's
  // creak goes on after its leaf is swapped for the other form. A looping
  // source always stops with its object.
  bool playsOut = false;

  // The sound of `object`: its AudioSource, if it carries one.
  static void playOn(const GameObject& object);

  // A new clip stops the one playing.
  void setClip(std::string name);
  // From the start, also when already playing.
  void Play();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioSystem* audio() const;
  VoiceId voice_ = 0;
};

}  // namespace hc
