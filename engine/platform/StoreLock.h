#pragma once

#include <filesystem>
#include <string>

namespace hc {

// Held for as long as a store has its folder open, so that a second copy of
// the game cannot save into the same progress file at the same time. It is an
// advisory lock on a file of its own beside the progress file; the lock goes
// with the process, so a crash never leaves it behind.
class StoreLock {
 public:
  enum class Result { Held, InUse, Unavailable };
  static constexpr int kWaitMs = 2000;  // how long a start waits for another copy to let go

  explicit StoreLock(const std::filesystem::path& file);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  Result result() const { return result_; }
  // Why the lock file could not be opened (Unavailable only).
  const std::string& reason() const { return reason_; }

 private:
  int fd_ = -1;
  Result result_ = Result::Unavailable;
  std::string reason_;
};

}  // namespace hc
