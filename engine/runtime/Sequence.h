#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace hc {

// A timed sequence: a C++20 coroutine that waits in scaled game time.
//
//   Sequence Door::closeLater() {
//     ...steps...
//     co_await Wait(2.0f);
//     ...more steps...
//   }
//   StartSequence(closeLater());
//
// Calling the function only makes the sequence; starting it runs it at once up
// to its first wait. The component that started it owns it, and it ends
// without its remaining steps when that component's object is deactivated or
// destroyed.
class Sequence {
 public:
  struct promise_type {
    double waitSeconds = 0.0;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using HandleType = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() { release(); }

  // Hands the coroutine over to the scheduler.
  HandleType take() { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(HandleType h) : handle_(h) {}
  void release() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  HandleType handle_;
};

// co_await Wait(seconds): resumes on the first frame at whose end at least
// `seconds` of scaled game time have passed.
struct Wait {
  // Spelt out: clang 14 (the sanitizer build) has no parenthesised aggregate init.
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::HandleType h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};

}  // namespace hc
