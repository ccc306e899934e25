/*
 * Records each request before the base updates its state, so a test can check both the call order
 * and the resulting flags.
 */
#include "engine/platform/HeadlessPlatform.h"

namespace hc {

void HeadlessPlatform::openUrl(const std::string& url) {
  calls_.push_back("openUrl " + url);
}

void HeadlessPlatform::quit() {
  calls_.emplace_back("quit");
  Platform::quit();
}

void HeadlessPlatform::startActivitySpinner(SpinnerStyle style) {
  calls_.emplace_back(style == SpinnerStyle::Large ? "spinner large" : "spinner small");
  Platform::startActivitySpinner(style);
}

void HeadlessPlatform::stopActivitySpinner() {
  // Also recorded when a loaded scene ends a running spinner, since the base calls this virtual
  // method.
  calls_.emplace_back("spinner stopped");
  Platform::stopActivitySpinner();
}

void HeadlessPlatform::setCursorLocked(bool locked) {
  calls_.emplace_back(locked ? "cursor locked" : "cursor unlocked");
  Platform::setCursorLocked(locked);
}

}  // namespace hc
