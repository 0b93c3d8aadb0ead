#pragma once
#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

#include "app/Desktop/FrameStats.h"

namespace desktop {

// Triangles gathered while they share a texture and sent in one draw when it changes.
// Vertex has a position of PositionSize floats starting at X, then U, V and R, G, B, A.
template <class Vertex, int PositionSize>
class TexturedBatch {
 public:
  TexturedBatch() = default;
  ~TexturedBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
  }
  TexturedBatch(const TexturedBatch&) = delete;
  TexturedBatch& operator=(const TexturedBatch&) = delete;

  void Init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, PositionSize, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, X)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, U)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, R)));
    glBindVertexArray(0);
  }
  // Starts a pass: binds the vertex layout; the first Add picks the texture.
  void Begin() {
    glBindVertexArray(vao_);
    texture_ = 0;
  }
  void Add(GLuint texture, const Vertex* v, int count, FrameStats& stats) {
    if (texture != texture_) {
      Flush(stats);
      texture_ = texture;
    }
    vertices_.insert(vertices_.end(), v, v + count);
  }
  void Flush(FrameStats& stats) {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats.DrawCalls;
    stats.UiQuads += static_cast<int>(vertices_.size() / 6);
    vertices_.clear();
  }

 private:
  GLuint vao_ = 0, vbo_ = 0;
  GLuint texture_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace desktop
