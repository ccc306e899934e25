/*
 * Turns quit signals into a flag that a frame loop can poll: the handler only stores the signal
 * number, and the loop decides when to stop.
 */
#include "app/QuitSignals.h"

#include <csignal>

namespace hc {
namespace {

// Shared by all instances, since a plain signal handler receives no object; constructing one
// clears it.
volatile std::sig_atomic_t quitSignal = 0;

void onQuitSignal(int signal) {
  quitSignal = signal;
}

}  // namespace

QuitSignals::QuitSignals() {
  quitSignal = 0;
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    sigaction(kSignals[i], &previous_[i], nullptr);
}

bool QuitSignals::requested() const {
  return quitSignal != 0;
}

}  // namespace hc
