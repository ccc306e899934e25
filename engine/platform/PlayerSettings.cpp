/*
 * Translates between the loosely typed Settings and a plain struct of player choices. Reading and
 * registering defaults both start from a default-built struct, so the header's initial values are
 * the single source. A new setting needs a line in both methods.
 */
#include "engine/platform/PlayerSettings.h"

#include <algorithm>

#include "engine/platform/Settings.h"

namespace hc {
namespace {

// A hand-edited file may say anything: each number is kept to a range the
// game works in.
float numberIn(const Settings& s, std::string_view key, float fallback, float low, float high) {
  // The clamp also covers the fallback. A field of view of 200 in the file becomes 110, while a
  // missing or non-number value gives 65.
  return std::clamp(static_cast<float>(s.number(key, fallback)), low, high);
}

}  // namespace

PlayerSettings PlayerSettings::read(const Settings& s) {
  // Untouched copy that supplies the fallbacks while the other is filled in.
  const PlayerSettings d;
  PlayerSettings p;
  p.mouseSensitivity = numberIn(s, kMouseSensitivity, d.mouseSensitivity, 0.1f, 5.0f);
  p.invertY = s.flag(kInvertY, d.invertY);
  p.fieldOfView = numberIn(s, kFieldOfView, d.fieldOfView, 40.0f, 110.0f);
  p.headBob = s.flag(kHeadBob, d.headBob);
  p.musicVolume = numberIn(s, kMusicVolume, d.musicVolume, 0.0f, 1.0f);
  p.effectsVolume = numberIn(s, kEffectsVolume, d.effectsVolume, 0.0f, 1.0f);
  p.voiceVolume = numberIn(s, kVoiceVolume, d.voiceVolume, 0.0f, 1.0f);
  p.textSize = numberIn(s, kTextSize, d.textSize, 0.5f, 2.0f);
  p.fullscreen = s.flag(kFullscreen, d.fullscreen);
  p.vsync = s.flag(kVsync, d.vsync);
  return p;
}

void PlayerSettings::addDefaults(Settings& s) {
  const PlayerSettings d;
  const auto number = [&s](std::string_view key, float value) {
    // Settings looks numbers up as double, so a float is widened before it is stored.
    s.addDefault(std::string(key), static_cast<double>(value));
  };
  const auto flag = [&s](std::string_view key, bool value) {
    s.addDefault(std::string(key), value);
  };
  number(kMouseSensitivity, d.mouseSensitivity);
  flag(kInvertY, d.invertY);
  number(kFieldOfView, d.fieldOfView);
  flag(kHeadBob, d.headBob);
  number(kMusicVolume, d.musicVolume);
  number(kEffectsVolume, d.effectsVolume);
  number(kVoiceVolume, d.voiceVolume);
  number(kTextSize, d.textSize);
  flag(kFullscreen, d.fullscreen);
  flag(kVsync, d.vsync);
}

}  // namespace hc
