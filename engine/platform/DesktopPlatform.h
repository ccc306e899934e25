#pragma once

#include <string>

#include "engine/platform/Platform.h"

namespace hc {

class Log;

// The platform of the desktop build: links open in the user's browser through
// xdg-open; the window host reads the spinner, cursor lock and quit request.
class DesktopPlatform final : public Platform {
 public:
  explicit DesktopPlatform(Log& log) : log_(log) {}

  // Only http and https links are opened; anything else is refused with a log
  // line. The link reaches xdg-open as one argument, never through a shell.
  void openUrl(const std::string& url) override;
  bool isInternetReachable() const override { return true; }

 private:
  Log& log_;
};

}  // namespace hc
