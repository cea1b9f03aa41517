#pragma once

#include "platform/render/frame/CornerShade.h"
#include "platform/render/frame/DrawQueue.h"
#include "platform/render/gl/GpuObjects.h"
#include "platform/render/gl/Program.h"

#include <map>
#include <string>

namespace quietus {

// Turns draw queues and draw lists into GL calls on the bound framebuffer, and keeps the programs, meshes and textures
// that takes. All blending is of premultiplied colours.
class QueuePainter {
public:
    explicit QueuePainter(bool isSoftware) : _isSoftware(isSoftware) {}

    void BeginFrame();
    // Textures hold their top row first, so a picture bound for one is painted upside down.
    void Paint(const DrawQueue& queue, bool isUpsideDown);
    // Over what is there. Positions are in pixels, y up.
    void PaintOverlay(const DrawList& list, Vec2 size);

    GpuCache<GpuTexture>& Textures() { return _textures; }
    int DrawCalls() const { return _drawCalls; }

private:
    using Batch = DrawQueue::Batch;

    void StartFilling() const;
    void PaintBackground();
    void PaintOpaque(std::span<const Batch> batches);
    void MarkFloors(std::span<const Batch> batches);
    void PaintShadows();
    void PaintOutline(const DrawQueue::OutlineBatch& outline);
    void PaintLayers();
    void PaintSeeThrough(const Batch& batch);
    void PaintFlat(const DrawList& list, uint32_t firstIndex, uint32_t endIndex, const Mat4& viewProjection);

    const Program& UseProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    const Program& UseMeshProgram(const std::string& defines, const Batch& batch);
    void UseMaterial(const Batch& batch);
    void DrawBatch(const Batch& batch);

    bool _isSoftware;
    std::map<std::string, Program> _programs;
    GpuCache<GpuMesh> _meshes;
    GpuCache<GpuTexture> _textures;
    GpuDrawList _flat;
    GlName _instances{GlName::Kind::Buffer};
    CornerShade _cornerShade;
    int _drawCalls = 0;

    // Of the picture being painted.
    const DrawQueue* _queue = nullptr;
    Mat4 _toClip{1.f};
    bool _isUpsideDown = false;
};

} // namespace quietus
