#pragma once

#include <string_view>

namespace hc {

class Settings;

// The player's choices of the settings panel, read from the Settings by the
// parts of the game that apply them every frame, so a change shows at once.
// The names are the keys in settings.json; the values here are the defaults
// (a packager may give others in assets/settings.json).
struct PlayerSettings {
  static constexpr std::string_view kMouseSensitivity = "mouseSensitivity";
  static constexpr std::string_view kInvertY = "invertY";
  static constexpr std::string_view kFieldOfView = "fieldOfView";
  static constexpr std::string_view kHeadBob = "headBob";
  static constexpr std::string_view kMusicVolume = "musicVolume";
  static constexpr std::string_view kEffectsVolume = "effectsVolume";
  static constexpr std::string_view kVoiceVolume = "voiceVolume";
  static constexpr std::string_view kTextSize = "textSize";
  static constexpr std::string_view kFullscreen = "fullscreen";
  static constexpr std::string_view kVsync = "vsync";

  float mouseSensitivity = 1.0f;  // times the scene's look speed
  bool invertY = false;
  float fieldOfView = 65.0f;  // degrees, vertical, of the player's camera
  bool headBob = true;
  float musicVolume = 0.8f;  // 0 to 1
  float effectsVolume = 1.0f;
  float voiceVolume = 1.0f;
  float textSize = 1.0f;  // times the scene's font sizes
  bool fullscreen = false;
  bool vsync = true;

  // The player's settings, each within the range the game works in.
  static PlayerSettings read(const Settings& settings);
  // The values above as the defaults under the shipped file's.
  static void addDefaults(Settings& settings);
};

}  // namespace hc
