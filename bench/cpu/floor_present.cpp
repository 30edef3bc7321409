// floor_present.cpp: the CPU floor of presenting: a bare SDL2 + OpenGL program that shows one
// full-window picture every 14 ms, sleeping between frames. measure.sh runs it beside the launcher.
#include <GL/gl.h>
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 400, 300,
                                        SDL_WINDOW_OPENGL);
  if (!window) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return 1;
  SDL_GL_SetSwapInterval(1);

  // One 512x512 picture, like the launcher's background.
  std::vector<uint32_t> pixels(512 * 512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) pixels[y * 512 + x] = 0xFF000000u | uint32_t(x / 2) << 8 | uint32_t(y / 2);
  GLuint texture;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 400, 0, 300, -1, 1);

  Uint32 end = SDL_GetTicks() + Uint32(seconds) * 1000;
  Uint32 last = SDL_GetTicks();
  while (SDL_GetTicks() < end) {
    SDL_Event event;
    if (SDL_PollEvent(&event) && event.type == SDL_QUIT) break;
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0.59f); glVertex2i(0, 0);
    glTexCoord2f(0.78f, 0.59f); glVertex2i(400, 0);
    glTexCoord2f(0.78f, 0); glVertex2i(400, 300);
    glTexCoord2f(0, 0); glVertex2i(0, 300);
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
