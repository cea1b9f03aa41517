/*
 * Opens a surfaceless EGL display and creates an OpenGL ES 3 context on it with neither a config
 * nor a surface. Having no window framebuffer, it can only draw into framebuffer objects.
 */
#include "platform/render/gl/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace quietus {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
    }
    // One test covers every failure: _context is still null if the display did not open or the API
    // could not be bound.
    if (_context == EGL_NO_CONTEXT) {
        throw std::runtime_error(
            "No OpenGL ES 3 driver can draw without a display; install libegl-mesa0 and libgl1-mesa-dri");
    }
    MakeCurrent();
}

// The display is shared by the whole process and stays open, which also keeps the driver loaded for leak reports.
OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context that is still current, so it is let go first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void OffscreenContext::MakeCurrent() const {
    if (eglGetCurrentContext() != _context) {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
    }
}

} // namespace quietus
