#pragma once

#include "platform/device/Surface.h"
#include "platform/render/flat/Pixels.h"

#include <memory>

namespace quietus {

// Draws the running game with OpenGL ES 3: portraits, cameras that draw into textures, the screen's camera, then the
// overlays. It owns everything that lives on the GPU and nothing else in the game knows of it, so the game runs
// without one, and one can serve several launches in a row.
class Graphics {
public:
    // Draws with the context that the window has made current; destroy it before that context.
    static std::unique_ptr<Graphics> ForCurrentContext();
    // Makes a context of its own, which needs no display. Throws when the machine has no OpenGL ES 3.
    static std::unique_ptr<Graphics> Offscreen();

    virtual ~Graphics() = default;

    // Draws a frame at the size of the surface, multisampled unless GL runs in software.
    virtual void Draw() = 0;
    // Copies the frame into that part of the window, with black around it. The caller swaps buffers.
    virtual void Present(PixelArea area) = 0;
    // Waits until the frame has really been drawn, for timing it.
    virtual void Finish() = 0;
    // Draws a multisampled frame and reads it back.
    virtual Pixels Screenshot() = 0;
    // Of the last frame.
    virtual int DrawCalls() const = 0;
};

} // namespace quietus
