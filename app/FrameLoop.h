#pragma once

#include <cstdint>
#include <functional>

namespace hc {

class World;

// Thrown by a frame step when the run must end now (the window was closed, a
// quit signal came); not a std::exception, so no failed line swallows it.
struct RunStopped {};

// Plays frames with `stepFrame` until `done()` holds (asked before each
// frame) or `seconds` of scaled game time have passed. Returns whether
// done() held. Throws std::runtime_error after `maxFrames` frames without the
// time running out: game time stands still (the time scale is 0).
bool playUntil(World& world, const std::function<void()>& stepFrame, double seconds,
               std::uint64_t maxFrames, const std::function<bool()>& done);

}  // namespace hc
