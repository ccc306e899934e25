/*
 * Reads one setting through the world's Settings service, formats it for the row's text, and flips
 * or steps it when an arrow is pressed. A press goes from the stored value to a set, a save and a
 * redraw. Without the service the row shows empty text and ignores presses.
 */
#include "game/frontend/SettingRow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/Settings.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Log.h"

namespace hc {

Settings* SettingRow::settings() const {
  return world().service<Settings>();
}

std::string SettingRow::shown() const {
  const Settings* s = settings();
  if (!s) return "";
  if (toggle) return s->flag(key, false) ? "On" : "Off";
  const double value = s->number(key, minimum);
  char out[32];
  if (percent)
    std::snprintf(out, sizeof out, "%.0f%%", value * 100.0);
  else
    std::snprintf(out, sizeof out, "%g%s", value, suffix.c_str());
  return out;
}

void SettingRow::change(float steps) {
  Settings* s = settings();
  if (!s || key.empty()) return;
  // Negated so that a NaN step is refused too; a zero step would divide by zero below.
  if (!toggle && !(step > 0.0f)) {
    world().log().warning("SettingRow " + key + ": step must be above 0; nothing changed");
    return;
  }
  if (toggle) {
    s->set(key, !s->flag(key, false));
  } else {
    const double from = std::clamp(s->number(key, minimum), double{minimum}, double{maximum});
    // Kept on the grid of steps from the minimum, so repeated presses do not
    // drift by rounding (0.7000001).
    const double count = std::round((from - minimum) / step) + steps;
    // With minimum 0 and step 0.1, a stored 0.72 stepped up gives round(7.2) + 1 = 8, so about
    // 0.8.
    const double to = std::clamp(minimum + count * step, double{minimum}, double{maximum});
    // Three decimals drop the float error of the step: 0.1f times 8 is about 0.80000001 as a
    // double.
    s->set(key, std::round(to * 1000.0) / 1000.0);
  }
  s->save(world().log());
  show();
}

void SettingRow::show() {
  SetText(valueText, shown());
}

void SettingRow::registerType(TypeRegistry& r) {
  r.add<SettingRow>("SettingRow")
      .field("key", &SettingRow::key)
      .field("toggle", &SettingRow::toggle)
      .field("minimum", &SettingRow::minimum)
      .field("maximum", &SettingRow::maximum)
      .field("step", &SettingRow::step)
      .field("percent", &SettingRow::percent)
      .field("suffix", &SettingRow::suffix)
      .field("valueText", &SettingRow::valueText)
      .method("Decrease", &SettingRow::Decrease)
      .method("Increase", &SettingRow::Increase);
}

}  // namespace hc
