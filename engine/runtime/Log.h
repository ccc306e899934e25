#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hc {

// The game's debug log: an ordered list of short lines. Tests and the scenario
// runner read it back; with echo on (--log) every line is also printed as it is
// written, one per line and nothing else on it.
class Log {
 public:
  void write(std::string_view line);
  void warning(std::string_view line);  // engine-side faults in data, same sink

  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  void clear() { lines_.clear(); }
  void setEcho(bool echo) { echo_ = echo; }
  // Runs that nobody reads back (the window, a plain headless run) keep no
  // lines: the game writes some every frame, which would grow without end.
  void setRetain(bool retain) { retain_ = retain; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
  bool retain_ = true;
};

}  // namespace hc
