#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace hc {

// Runs work(i) for every i below `count` on up to eight threads while a scene
// loads: tiles are independent, and each writes only its own slot of the
// caller's results, so the outcome does not depend on who did which. The
// first exception a worker throws is rethrown here once all have finished.
template <class Work>
void forEachTileInParallel(std::size_t count, Work work) {
  constexpr std::size_t kMaxWorkers = 8;
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  const std::size_t workers = std::min<std::size_t>(
      {std::max(1u, std::thread::hardware_concurrency()), kMaxWorkers, count});
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace hc
