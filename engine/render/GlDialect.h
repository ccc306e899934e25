#pragma once

namespace hc {

// The kind of GL context the window got: OpenGL ES 3.0 where possible, else
// desktop GL 3.3 core. Shader bodies are shared; only the version line differs.
enum class GlDialect { Es30, Core33 };

inline const char* glslVersionLine(GlDialect d) {
  return d == GlDialect::Es30 ? "#version 300 es" : "#version 330 core";
}

}  // namespace hc
