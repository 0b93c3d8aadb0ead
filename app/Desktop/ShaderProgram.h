#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace desktop {

// A linked GLSL 330 program with its uniform locations looked up once.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // False, with the compiler's message logged, when the sources do not build.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name);
  GLuint Id() const { return program_; }

 private:
  GLuint program_ = 0;
  std::string name_;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace desktop
