// The least that a program does to show a first frame of pictures: SDL with an OpenGL ES 2
// context, one shader, one picture drawn blended over the whole window, and a wait until it is
// drawn, as the game's host does for its first frame. bench-start-up measures it against the game.
//
// It draws rather than only clears because the graphics driver does much of its own work at the
// first draw of a program (a software driver compiles the shader to machine code then, and its
// threads fill their first tiles): every program that shows a picture waits for that, so it is
// the driver's share of the start, not the game's.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 614;
constexpr int kPictureSide = 256;

constexpr const char* kVertices = R"(
  attribute vec2 a_position;
  attribute vec2 a_texCoord;
  varying vec2 v_texCoord;
  void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
  })";

constexpr const char* kFragments = R"(
  precision mediump float;
  uniform sampler2D u_texture;
  varying vec2 v_texCoord;
  void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

void attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void drawPicture() {
  const GLuint program = glCreateProgram();
  attach(program, GL_VERTEX_SHADER, kVertices);
  attach(program, GL_FRAGMENT_SHADER, kFragments);
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_texCoord");
  glLinkProgram(program);
  glUseProgram(program);

  // A picture with some of everything in it, premultiplied as the game's are.
  std::vector<uint8_t> pixels(kPictureSide * kPictureSide * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const auto alpha = static_cast<uint8_t>(i / 4);
    pixels[i] = pixels[i + 1] = static_cast<uint8_t>(alpha / 2);
    pixels[i + 2] = static_cast<uint8_t>(alpha / 3);
    pixels[i + 3] = alpha;
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPictureSide, kPictureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());

  // Places and texture coordinates of a strip over the whole window.
  constexpr std::array<float, 16> kQuad{-1, -1, 0, 1, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 1, 0};
  constexpr GLsizei kStride = 4 * sizeof(float);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, kQuad.data());
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, kQuad.data() + 2);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

int main() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) return 1;
  drawPicture();
  glFinish();
  std::printf("first frame\n");
  std::fflush(stdout);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
