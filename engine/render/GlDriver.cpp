/*
 * Searches the GL_RENDERER string for the names of known software renderers, minding case; a null
 * string counts as not software.
 */
#include "engine/render/GlDriver.h"

#include <string>

#include <GLES3/gl3.h>

namespace hc {

bool softwareRasterizer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) return false;
  const std::string renderer(name);
  for (const char* software : {"llvmpipe", "softpipe", "Software", "SwiftShader"})
    if (renderer.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace hc
