/*
 * Compiles two stages behind one shared header and links them, throwing with GL's log on failure.
 * The error paths delete the GL objects themselves, because a destructor does not run for an
 * object whose constructor threw.
 */
#include "engine/render/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace hc {
namespace {

GLuint compileStage(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra byte keeps the text terminated even when GL reports a log length of 0.
  std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  glDeleteShader(shader);
  throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                           " shader: " + log.data());
}

}  // namespace

GlProgram::GlProgram(GlDialect dialect, const std::string& vertexBody,
                     const std::string& fragmentBody) {
  // The version line has to open the source, so the bodies must not bring their own. ES fragment
  // shaders have no default float precision, hence the second line.
  const std::string header = std::string(glslVersionLine(dialect)) + "\nprecision highp float;\n";
  const GLuint vs = compileStage(GL_VERTEX_SHADER, header + vertexBody);
  GLuint fs = 0;
  try {
    fs = compileStage(GL_FRAGMENT_SHADER, header + fragmentBody);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // A shader still attached is only marked for deletion and goes when the program does, whether or
  // not linking worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  char log[1024] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  glDeleteProgram(id_);
  throw std::runtime_error(std::string("shader link: ") + log);
}

void GlProgram::bindBlock(const char* name, GLuint binding) const {
  // GL gives GL_INVALID_INDEX for a name that is not an active block.
  const GLuint index = glGetUniformBlockIndex(id_, name);
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(id_, index, binding);
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace hc
