#pragma once

#include <string>

#include <GLES3/gl3.h>

#include "engine/render/GlDialect.h"

namespace hc {

// A linked shader program. Throws std::runtime_error with the compiler's log
// when a stage does not compile or the program does not link.
class GlProgram {
 public:
  GlProgram(GlDialect dialect, const std::string& vertexBody, const std::string& fragmentBody);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  // Ties the named uniform block to a binding point; a block the program does not use is skipped.
  void bindBlock(const char* name, GLuint binding) const;

 private:
  GLuint id_ = 0;
};

}  // namespace hc
