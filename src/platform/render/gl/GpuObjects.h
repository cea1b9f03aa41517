#pragma once

#include "platform/render/frame/Revision.h"

#include "platform/math/Math.h"

#include <map>

// The GL counterparts of meshes, textures and draw lists, and what they are drawn into. Each frees its GL names.
namespace quietus {

class DrawList;
class Mesh;
class Texture;
struct Pixels;

// One GL name.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

    explicit GlName(Kind kind);
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator unsigned() const { return _name; }

private:
    Kind _kind;
    unsigned _name = 0;
};

class GpuMesh {
public:
    GpuMesh();
    // Uploads the mesh first if it has changed.
    void Bind(const Mesh& mesh);

private:
    GlName _array{GlName::Kind::VertexArray};
    GlName _vertices{GlName::Kind::Buffer};
    GlName _indices{GlName::Kind::Buffer};
    uint64_t _version = 0;
};

class GpuDrawList {
public:
    GpuDrawList();
    void Upload(const DrawList& list) const;
    void Bind() const;

private:
    GlName _array{GlName::Kind::VertexArray};
    GlName _vertices{GlName::Kind::Buffer};
    GlName _indices{GlName::Kind::Buffer};
};

class GpuTexture {
public:
    // Uploads the rows that have changed first.
    void Bind(const Texture& texture);
    unsigned Name() const { return _texture; }

private:
    void Allocate(const Texture& texture) const;

    GlName _texture{GlName::Kind::Texture};
    uint64_t _version = 0;
};

// Colour, depth and stencil to draw into.
class Framebuffer {
public:
    // 0 samples is no multisampling.
    Framebuffer(IntVec2 size, int samples);

    IntVec2 Size() const { return _size; }
    void BindForDrawing() const;
    void BindForReading() const;
    void ResolveInto(const Framebuffer& other) const;
    void ResolveInto(GpuTexture& gpuTexture, const Texture& texture) const;
    // Of a framebuffer that is not multisampled.
    Pixels Read() const;

private:
    void BlitToBound() const;

    IntVec2 _size;
    GlName _framebuffer{GlName::Kind::Framebuffer};
    GlName _color{GlName::Kind::Renderbuffer};
    GlName _depthStencil{GlName::Kind::Renderbuffer};
};

// Keeps a GPU copy of each mesh or texture for as long as the original lives.
template <class Copy>
class GpuCache {
public:
    Copy& Of(const Revision& original) { return _copies[original.Identity()]; }
    bool Has(const Revision& original) const { return _copies.contains(original.Identity()); }
    void DropOrphans() {
        std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const void>, Copy, std::owner_less<>> _copies;
};

// Points a vertex attribute at the bound buffer: floats, or with `isBytes` four bytes read as 0..1.
void SetVertexAttribute(unsigned location, int components, bool isBytes, size_t stride, size_t offset);
// The way GL takes an offset into a buffer.
const void* BufferOffset(size_t bytes);

} // namespace quietus
