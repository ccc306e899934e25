#include "engine/platform/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace hc {
namespace {
constexpr auto kRetryEvery = std::chrono::milliseconds(50);
}  // namespace

StoreLock::StoreLock(const std::filesystem::path& file) {
  // Close-on-exec: a browser started from the menu must not inherit the lock.
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    reason_ = std::strerror(errno);
    return;
  }
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  // A file system without locks (ENOLCK) cannot tell copies apart; the game
  // then plays on unguarded rather than refusing to save.
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR)) {
    if (std::chrono::steady_clock::now() >= giveUpAt) {
      result_ = Result::InUse;
      return;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
  result_ = Result::Held;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace hc
