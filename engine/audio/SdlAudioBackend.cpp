/*
 * Plays voices by letting SDL's audio thread pull stereo float frames out of the mixer. open
 * starts the audio subsystem, then the device, and returns a backend that is already running.
 * After that play, place and stop change the mixer under the device lock, while fill reads it from
 * SDL's thread.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <string>

#include "engine/runtime/Log.h"

namespace hc {
namespace {
constexpr int kSampleRate = 44100;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open(Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.warning(std::string("Audio: no sound output (") + SDL_GetError() + ")");
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(kSampleRate));
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioBackend::fill;
  want.userdata = backend.get();
  // No format changes are allowed, so SDL converts for the hardware and fill can count on stereo
  // floats at kSampleRate.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (backend->device_ == 0) {
    log.warning(std::string("Audio: no sound output (") + SDL_GetError() + ")");
    // The destructor returns early while device_ is 0, so the subsystem has to be shut down here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ == 0) return;
  // Closing the device ends the callbacks before mixer_, which they use, is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::fill(void* self, Uint8* stream, int bytes) {
  auto* out = reinterpret_cast<float*>(stream);
  // A stereo frame takes 8 bytes, so 8192 bytes ask for 1024 frames.
  static_cast<SdlAudioBackend*>(self)->mixer_.mix(
      out, static_cast<std::size_t>(bytes) / (2 * sizeof(float)));
}

void SdlAudioBackend::play(const Voice& voice) {
  SDL_LockAudioDevice(device_);
  mixer_.start(voice);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::place(VoiceId voice, VoiceGains gains) {
  SDL_LockAudioDevice(device_);
  mixer_.place(voice, gains);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioBackend::stop(const Voice& voice) {
  SDL_LockAudioDevice(device_);
  mixer_.stop(voice.id);
  SDL_UnlockAudioDevice(device_);
}

}  // namespace hc
