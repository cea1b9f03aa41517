/*
 * Draws each frame in stages and keeps the result ready to be shown or read back. The interface is
 * painted into a list first and the world is collected from the main camera; the textures that
 * either one shows are then drawn, before anything that samples them. The world goes into a
 * multisampled framebuffer, is resolved into a plain one of the surface's size, and the interface
 * is laid on top. Present and Screenshot take their picture from that plain framebuffer, so a
 * frame has to be drawn before it is presented.
 */
#include "platform/object/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Portraits.h"
#include "platform/render/frame/Enabled.h"
#include "platform/render/gl/OffscreenContext.h"
#include "platform/render/gl/QueuePainter.h"
#include "platform/ui/Interface.h"

#include <GLES3/gl3.h>

#include <tuple>

namespace quietus {
namespace {

constexpr int kMultisamples = 4; // the least that every OpenGL ES 3 driver has

// Looks for a few words, matching case, in the renderer's name. It needs a current context, as GL
// has no name to give without one.
bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* word) { return name.find(word) != std::string_view::npos; });
}

class GlGraphics final : public Graphics {
public:
    // Without a context of its own it uses the current one.
    explicit GlGraphics(std::unique_ptr<OffscreenContext> context) : _context(std::move(context)) {}
    // The members free their GL names after this body has run, and that has to happen in the
    // context that made them.
    ~GlGraphics() override { MakeCurrent(); }

    // A software driver gets 0 samples, which makes the scene and the final frame one and the same
    // framebuffer.
    void Draw() override { DrawFrame(_isSoftware ? 0 : kMultisamples); }
    void Present(PixelArea area) override;
    void Finish() override { glFinish(); }
    Pixels Screenshot() override;
    int DrawCalls() const override { return _painter.DrawCalls(); }

private:
    void MakeCurrent() const;
    void DrawFrame(int samples);
    void PaintOverlays();
    void DrawTargetsOf(const DrawList& list);
    void DrawInto(const Texture& texture, const DrawQueue& queue);
    Framebuffer& FramebufferFor(IntVec2 size, int samples);

    // The order of these members matters. The context comes first because the ones below query the
    // driver or own GL objects, and they are destroyed in reverse, so the context goes last.
    std::unique_ptr<OffscreenContext> _context;
    bool _isSoftware = IsSoftwareDriver();
    QueuePainter _painter{_isSoftware};
    DrawList _overlay;
    std::map<std::tuple<int, int, int>, Framebuffer> _framebuffers;
};

void GlGraphics::Present(PixelArea area) {
    const IntVec2 size = Surface::Size();
    const IntVec2 end = area.origin + area.size;
    // The whole window is blackened, so whatever the area leaves uncovered shows as black bars.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Building a framebuffer binds it for both reading and drawing, so the window is bound for
    // drawing again after this.
    FramebufferFor(size, 0).BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // At equal sizes this copies pixel for pixel; otherwise the picture is stretched to the area
    // and smoothed.
    glBlitFramebuffer(0, 0, size.x, size.y, area.origin.x, area.origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      area.size == size ? GL_NEAREST : GL_LINEAR);
}

// Draws a frame of its own, multisampled even on a software driver, and makes every pixel opaque
// whatever alpha the blending left.
Pixels GlGraphics::Screenshot() {
    DrawFrame(kMultisamples);
    Pixels pixels = FramebufferFor(Surface::Size(), 0).Read();
    for (Rgba8& pixel : pixels.rgba) {
        pixel[3] = 255;
    }
    return pixels;
}

void GlGraphics::MakeCurrent() const {
    if (_context) {
        _context->MakeCurrent();
    }
}

// The overlay has to be painted before its targets are drawn, since its runs tell which textures
// are on show.
void GlGraphics::DrawFrame(int samples) {
    MakeCurrent();
    _painter.BeginFrame();
    PaintOverlays();
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera, a default view and atmosphere still go through painting, so the last
    // frame's picture is cleared away.
    const DrawQueue world = camera ? camera->Collect() : DrawQueue(View(), Atmosphere());
    DrawTargetsOf(world.flat);
    DrawTargetsOf(_overlay);

    // The interface smooths its own edges, so it is spared the cost of multisampling.
    const IntVec2 size = Surface::Size();
    // Both references stay valid because a map does not move its entries when another is added.
    // With 0 samples they name the same entry, and there is nothing to resolve.
    const Framebuffer& frame = FramebufferFor(size, 0);
    const Framebuffer& scene = FramebufferFor(size, samples);
    scene.BindForDrawing();
    _painter.Paint(world, false);
    if (samples > 0) {
        scene.ResolveInto(frame);
    }
    frame.BindForDrawing();
    _painter.PaintOverlay(_overlay, size);
}

void GlGraphics::PaintOverlays() {
    _overlay.Clear();
    Guarded("painting the interface", [this] { Interface::Paint(_overlay); });
}

// Only the cameras and portraits that the frame shows are drawn.
void GlGraphics::DrawTargetsOf(const DrawList& list) {
    // Runs without a texture hold null, so without the null check a camera that has no target
    // would match them and be drawn.
    const auto isShown = [&](const Texture* texture) {
        return texture && std::ranges::count(list.Runs(), texture, &DrawList::Run::texture) > 0;
    };
    for (const Camera* camera : Enabled<Camera>::All()) {
        if (isShown(camera->TargetTexture())) {
            DrawInto(*camera->TargetTexture(), camera->Collect());
        }
    }
    for (const DrawList::Run& run : list.Runs()) {
        // A portrait is drawn only while its texture has no GPU copy. DrawInto creates that copy,
        // so later frames reuse it for as long as the texture lives.
        if (run.texture && !_painter.Textures().Has(run.texture->Version())) {
            if (const std::optional<DrawQueue> portrait = Portraits::Collect(*run.texture)) {
                DrawInto(*run.texture, *portrait);
            }
        }
    }
}

// Textures of one size share a scratch framebuffer, which is painted anew for each. The picture is
// drawn upside down because texture rows count from the top, while GL counts a framebuffer's rows
// from the bottom.
void GlGraphics::DrawInto(const Texture& texture, const DrawQueue& queue) {
    const Framebuffer& scratch = FramebufferFor(texture.Size(), kMultisamples);
    scratch.BindForDrawing();
    _painter.Paint(queue, true);
    scratch.ResolveInto(_painter.Textures().Of(texture.Version()), texture);
}

// Builds a framebuffer the first time a size and sample count are asked for, and keeps it as long
// as this object lives. The same size with 4 and with 0 samples makes two entries.
Framebuffer& GlGraphics::FramebufferFor(IntVec2 size, int samples) {
    return _framebuffers.try_emplace({size.x, size.y, samples}, size, samples).first->second;
}

} // namespace

std::unique_ptr<Graphics> Graphics::ForCurrentContext() {
    return std::make_unique<GlGraphics>(nullptr);
}

// The new context is current once constructed, before the GlGraphics members begin to make GL
// objects in it.
std::unique_ptr<Graphics> Graphics::Offscreen() {
    return std::make_unique<GlGraphics>(std::make_unique<OffscreenContext>());
}

} // namespace quietus
