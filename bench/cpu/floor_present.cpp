// floor_present.cpp: the CPU floor of presenting: a bare SDL2 + OpenGL program that shows one
// full-window picture every 14 ms, sleeping between frames. measure.sh runs it beside the game.
// Usage: floor_present [SECONDS] [WIDTH HEIGHT]   (10 seconds at 400x300 by default)
#include <GL/gl.h>
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  int width = argc > 3 ? std::atoi(argv[2]) : 400;
  int height = argc > 3 ? std::atoi(argv[3]) : 300;
  if (width <= 0 || height <= 0) return 2;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;
  SDL_GL_SetSwapInterval(1);

  // One picture of the next power-of-two size, like the game's backgrounds (512 for the launcher,
  // 1024 for the 640x480 screens).
  int side = 1;
  while (side < width || side < height) side *= 2;
  std::vector<uint32_t> pixels(size_t(side) * side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) pixels[size_t(y) * side + x] = 0xFF000000u | uint32_t(x / 2 & 0xFF) << 8 | uint32_t(y / 2 & 0xFF);
  GLuint texture;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  const float u = float(width) / side, v = float(height) / side;

  Uint32 end = SDL_GetTicks() + Uint32(seconds) * 1000;
  Uint32 last = SDL_GetTicks();
  while (SDL_GetTicks() < end) {
    SDL_Event event;
    if (SDL_PollEvent(&event) && event.type == SDL_QUIT) break;
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, v); glVertex2i(0, 0);
    glTexCoord2f(u, v); glVertex2i(width, 0);
    glTexCoord2f(u, 0); glVertex2i(width, height);
    glTexCoord2f(0, 0); glVertex2i(0, height);
    glEnd();
    SDL_GL_SwapWindow(window);
    Uint32 now = SDL_GetTicks();
    if (now - last < 14) SDL_Delay(14 - (now - last));
    last = SDL_GetTicks();
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
