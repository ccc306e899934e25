#pragma once

#include <signal.h>

#include <iterator>

namespace hc {

// SIGHUP (the terminal was closed), SIGINT and SIGTERM end the frame loop
// after the current frame instead of the process, so the run shuts down the
// usual way and its progress is saved.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();  // puts the earlier handlers back
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  bool requested() const;

 private:
  static constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM};
  struct sigaction previous_[std::size(kSignals)];
};

}  // namespace hc
