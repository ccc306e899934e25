#pragma once

#include <cstddef>
#include <vector>

#include "engine/runtime/Sequence.h"

namespace hc {

class Component;

// Keeps every waiting sequence of the world with the game time it wakes at.
class SequenceRunner {
 public:
  ~SequenceRunner();

  // Runs a new sequence up to its first wait and keeps it from there.
  void adopt(Component& owner, Sequence sequence, double now);
  // Resumes every sequence whose wait has ended by `now`; sequences started
  // during this pass wait at least until the next one.
  void resumeDue(double now);
  // Ends all sequences of one component, without their remaining steps.
  void stopAll(const Component& owner);
  std::size_t waitingCount() const { return live_; }

 private:
  struct Entry {
    Sequence::HandleType handle;
    Component* owner;
    double wakeAt;
  };
  void compact();

  std::vector<Entry> entries_;
  // A sequence may deactivate its own object mid-step; its frame is destroyed
  // once the step has returned, never while it runs.
  Sequence::HandleType running_;
  bool runningStopped_ = false;
  std::size_t live_ = 0;
  std::size_t dead_ = 0;
};

}  // namespace hc
