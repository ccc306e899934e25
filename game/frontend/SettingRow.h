#pragma once

#include <string>

#include "engine/runtime/World.h"
#include "engine/ui/Text.h"

namespace hc {

class Settings;
class TypeRegistry;

// One line of the settings panel: the setting `key` of the player's
// settings.json, shown in `valueText` and stepped by the line's two arrow
// buttons (bound to Decrease and Increase). A number moves by `step` within
// [minimum, maximum]; a toggle flips with either arrow. Every change is in
// force at once and written to the user's settings file straight away, so a
// crash or a pulled plug keeps it.
class SettingRow : public Behaviour {
 public:
  static void registerType(TypeRegistry& r);

  std::string key;
  bool toggle = false;
  float minimum = 0.0f;
  float maximum = 1.0f;
  float step = 0.1f;
  bool percent = false;  // 0.8 reads "80%"
  std::string suffix;    // after a number: "x", " deg"
  Handle<Text> valueText;

  void OnEnable() override { show(); }
  void Decrease() { change(-1.0f); }
  void Increase() { change(1.0f); }
  // The value as the line shows it: "On", "80%", "1.25x".
  std::string shown() const;

 private:
  Settings* settings() const;
  void change(float steps);
  void show();
};

}  // namespace hc
