#pragma once

#include <SDL.h>

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace hc {

class Log;

// Sound through SDL2: the mixer in stereo on the default output device. The
// global pause pauses the device, so every voice holds its place.
class SdlAudioBackend final : public AudioBackend {
 public:
  // Empty, after one log line, when there is no audio device; the game then
  // runs on a NullAudioBackend.
  static std::unique_ptr<SdlAudioBackend> open(Log& log);
  ~SdlAudioBackend() override;

  void play(const Voice& voice) override;
  void stop(const Voice& voice) override;
  void place(VoiceId voice, VoiceGains gains) override;
  void pauseAll() override { SDL_PauseAudioDevice(device_, 1); }
  void resumeAll() override { SDL_PauseAudioDevice(device_, 0); }

 private:
  explicit SdlAudioBackend(int sampleRate) : mixer_(sampleRate) {}
  static void fill(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  AudioMixer mixer_;  // shared with SDL's audio thread, under the device lock
};

}  // namespace hc
