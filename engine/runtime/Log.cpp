/*
 * Sends each line to the kept list, to stdout or to both, and gives warnings a prefix before they
 * take the same path.
 */
#include "engine/runtime/Log.h"

#include <cstdio>

namespace hc {

void Log::write(std::string_view line) {
  if (retain_) lines_.emplace_back(line);
  if (echo_) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

void Log::warning(std::string_view line) {
  write(std::string("Warning: ").append(line));
}

}  // namespace hc
