#pragma once

namespace hc {

// True when the current GL context is drawn by the CPU (Mesa's llvmpipe or
// softpipe, or another software rasteriser): there every sample is paid for
// in shading time, so multisampling is left off.
bool softwareRasterizer();

}  // namespace hc
