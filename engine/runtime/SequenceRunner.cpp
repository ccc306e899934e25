#include "engine/runtime/SequenceRunner.h"

#include <algorithm>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace hc {

SequenceRunner::~SequenceRunner() {
  for (Entry& e : entries_)
    if (e.handle) e.handle.destroy();
}

void SequenceRunner::adopt(Component& owner, Sequence sequence, double now) {
  Sequence::HandleType h = sequence.take();
  if (!h) return;
  h.resume();
  // Its first steps may have ended it, or switched its own object off.
  if (h.done() || !owner.gameObject().activeInHierarchy()) {
    h.destroy();
    return;
  }
  entries_.push_back(Entry{h, &owner, now + h.promise().waitSeconds});
  ++owner.sequenceCount_;
  ++live_;
}

void SequenceRunner::resumeDue(double now) {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Re-index every time: a resumed step may start new sequences and grow the list.
    // Within rounding counts as due: 120 frames of 1/60 s end a 2 s wait.
    if (!entries_[i].handle || !Time::reached(now, entries_[i].wakeAt)) continue;
    Sequence::HandleType h = entries_[i].handle;
    running_ = h;
    h.resume();
    running_ = {};
    Entry& e = entries_[i];
    if (runningStopped_) {  // its own step deactivated the owner and ended it
      runningStopped_ = false;
      h.destroy();
      continue;
    }
    if (h.done()) {
      h.destroy();
      e.handle = {};
      --e.owner->sequenceCount_;
      --live_;
      ++dead_;
    } else {
      e.wakeAt = now + h.promise().waitSeconds;
    }
  }
  if (dead_ > 32 && dead_ * 2 > entries_.size()) compact();
}

void SequenceRunner::stopAll(const Component& owner) {
  if (owner.sequenceCount_ == 0) return;
  for (Entry& e : entries_) {
    if (e.handle && e.owner == &owner) {
      if (e.handle == running_)
        runningStopped_ = true;
      else
        e.handle.destroy();
      e.handle = {};
      --e.owner->sequenceCount_;
      --live_;
      ++dead_;
    }
  }
}

void SequenceRunner::compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
  dead_ = 0;
}

}  // namespace hc
