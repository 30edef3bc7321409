// gl.cpp: the headless host's OpenGL: the entry points the engine calls, accepting everything and
// drawing nothing. Texture names live from their generation to their deletion and are handed out
// again, lowest first, as drivers do; a read of the frame gives black; no call is ever an error.
#include <GL/gl.h>

#include <cstring>
#include <set>

namespace {

std::set<GLuint> gTextures;  // the names generated and not deleted
GLint gPackAlignment = 4;

}  // namespace

void glGenTextures(GLsizei n, GLuint* textures) {
  GLuint name = 1;
  for (GLsizei i = 0; i < n; ++i) {
    while (gTextures.count(name)) ++name;
    gTextures.insert(name);
    textures[i] = name;
  }
}

void glDeleteTextures(GLsizei n, const GLuint* textures) {
  for (GLsizei i = 0; i < n; ++i) gTextures.erase(textures[i]);
}

GLboolean glIsTexture(GLuint texture) { return gTextures.count(texture) ? GL_TRUE : GL_FALSE; }

GLenum glGetError() { return GL_NO_ERROR; }

void glGetIntegerv(GLenum pname, GLint* params) {
  // The sizes a software renderer offers; every other state reads 0.
  *params = pname == GL_MAX_TEXTURE_SIZE || pname == 0x84F8 /* GL_MAX_RECTANGLE_TEXTURE_SIZE */ ? 16384 : 0;
}

void glPixelStorei(GLenum pname, GLint param) {
  if (pname == GL_PACK_ALIGNMENT && (param == 1 || param == 2 || param == 4 || param == 8)) gPackAlignment = param;
}

void glReadPixels(GLint, GLint, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid* pixels) {
  if (!pixels || width <= 0 || height <= 0 || type != GL_UNSIGNED_BYTE) return;
  const size_t channels = format == GL_RGBA || format == GL_BGRA ? 4 : format == GL_RGB || format == GL_BGR ? 3 : 1;
  size_t row = size_t(width) * channels;
  row = (row + size_t(gPackAlignment) - 1) / size_t(gPackAlignment) * size_t(gPackAlignment);
  std::memset(pixels, 0, row * size_t(height - 1) + size_t(width) * channels);
}

void glBegin(GLenum) {}
void glEnd() {}
void glFlush() {}
void glBindTexture(GLenum, GLuint) {}
void glBlendFunc(GLenum, GLenum) {}
void glClear(GLbitfield) {}
void glClearColor(GLclampf, GLclampf, GLclampf, GLclampf) {}
void glClearDepth(GLclampd) {}
void glColor3f(GLfloat, GLfloat, GLfloat) {}
void glColor4f(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glDepthFunc(GLenum) {}
void glDisable(GLenum) {}
void glEnable(GLenum) {}
void glFrustum(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
void glHint(GLenum, GLenum) {}
void glLineWidth(GLfloat) {}
void glLoadIdentity() {}
void glMatrixMode(GLenum) {}
void glOrtho(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
void glPushMatrix() {}
void glPopMatrix() {}
void glRotatef(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glScalef(GLfloat, GLfloat, GLfloat) {}
void glShadeModel(GLenum) {}
void glTexCoord2f(GLfloat, GLfloat) {}
void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid*) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glTranslatef(GLfloat, GLfloat, GLfloat) {}
void glVertex2f(GLfloat, GLfloat) {}
void glVertex2i(GLint, GLint) {}
void glVertex3i(GLint, GLint, GLint) {}
void glViewport(GLint, GLint, GLsizei, GLsizei) {}
void glReadBuffer(GLenum) {}
