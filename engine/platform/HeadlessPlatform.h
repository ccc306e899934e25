#pragma once

#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace hc {

// The platform of headless runs and tests: every request becomes a readable
// line ("openUrl https://...", "quit", "spinner large", "cursor unlocked").
class HeadlessPlatform final : public Platform {
 public:
  void openUrl(const std::string& url) override;
  bool isInternetReachable() const override { return reachable_; }
  void quit() override;
  void startActivitySpinner(SpinnerStyle style) override;
  void stopActivitySpinner() override;
  void setCursorLocked(bool locked) override;

  void setInternetReachable(bool reachable) { reachable_ = reachable; }
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
  bool reachable_ = true;
};

}  // namespace hc
