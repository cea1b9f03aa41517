/*
 * Owns GL names and keeps GPU copies of meshes, textures and draw lists in step with their
 * originals. A mesh or texture copy remembers the version it last uploaded, so binding it sends
 * data only after a change, while draw lists are sent whole whenever they are uploaded.
 * Framebuffers hold colour and depth-stencil renderbuffers, whose colour is then blitted into
 * another framebuffer or a texture, or read back. All of it, destruction included, needs the right
 * context to be current.
 */
#include "platform/render/gl/GpuObjects.h"

#include "platform/render/flat/DrawList.h"
#include "platform/render/flat/Texture.h"
#include "platform/render/geometry/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace quietus {
namespace {

struct NameFunctions {
    void (*generate)(GLsizei, GLuint*);
    void (*release)(GLsizei, const GLuint*);
};

// The table follows the order of GlName::Kind, whose value is the index: Texture is 2 and gets
// glGenTextures with glDeleteTextures. A new kind needs its pair at the matching place.
NameFunctions FunctionsFor(GlName::Kind kind) {
    const std::array<NameFunctions, 5> functions{{{glGenBuffers, glDeleteBuffers},
                                                  {glGenVertexArrays, glDeleteVertexArrays},
                                                  {glGenTextures, glDeleteTextures},
                                                  {glGenFramebuffers, glDeleteFramebuffers},
                                                  {glGenRenderbuffers, glDeleteRenderbuffers}}};
    return functions[static_cast<size_t>(kind)];
}

// Replaces the buffer's whole store and leaves it bound. An index buffer's binding is recorded in
// the current vertex array, so the right array must be bound before this is called for one.
template <class Element>
void FillBuffer(GLenum target, GLuint buffer, const std::vector<Element>& elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

// Attaches to whichever framebuffer is bound. With 0 samples the storage is an ordinary,
// single-sampled one.
void AttachRenderbuffer(GLuint renderbuffer, GLenum format, GLenum attachment, IntVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

const void* BufferOffset(size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

// The vertex array records the buffer that is bound at this moment, so both must be bound
// beforehand. A byte of 255 reads as 1.0 in the shader.
void SetVertexAttribute(unsigned location, int components, bool isBytes, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, isBytes ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(stride), BufferOffset(offset));
}

GlName::GlName(Kind kind) : _kind(kind) {
    FunctionsFor(kind).generate(1, &_name);
}

GlName::~GlName() {
    FunctionsFor(_kind).release(1, &_name);
}

// The attributes refer to the buffer by name, not to its contents, so they can be set once while
// it is still empty and hold through later uploads. Locations from 4 up are left to the instances.
GpuMesh::GpuMesh() {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetVertexAttribute(0, 3, false, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetVertexAttribute(1, 3, false, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetVertexAttribute(2, 4, true, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetVertexAttribute(3, 4, true, sizeof(MeshVertex), offsetof(MeshVertex, glow));
}

void GpuMesh::Bind(const Mesh& mesh) {
    glBindVertexArray(_array);
    // The array is bound before this test because the caller draws from it whether or not anything
    // was uploaded.
    if (_version == mesh.Version().Count()) {
        return;
    }
    // A first upload is taken as lasting; a second shows that the mesh changes, so it is streamed
    // from then on.
    const GLenum usage = _version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    FillBuffer(GL_ARRAY_BUFFER, _vertices, mesh.Vertices(), usage);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.Indices(), usage);
    _version = mesh.Version().Count();
}

GpuDrawList::GpuDrawList() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetVertexAttribute(0, 3, false, sizeof(FlatVertex), offsetof(FlatVertex, position));
    SetVertexAttribute(1, 2, false, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    SetVertexAttribute(2, 4, true, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void GpuDrawList::Upload(const DrawList& list) const {
    Bind();
    FillBuffer(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices(), GL_STREAM_DRAW);
}

void GpuDrawList::Bind() const {
    glBindVertexArray(_array);
}

// Leaves the texture bound, which both drawing and Framebuffer::ResolveInto rely on. Storage is
// taken once, while _version is still 0.
void GpuTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    if (_version == texture.Version().Count()) {
        return;
    }
    if (_version == 0) {
        Allocate(texture);
    }
    const Pixels& pixels = texture.Content();
    // The range includes its first row and excludes its last: (10, 14) sends the four rows from 10
    // to 13. It must be worked out before _version moves on, as it is measured from the old one.
    const IntVec2 rows = _version == 0 ? IntVec2(0, pixels.size.y) : texture.RowsChangedSince(_version);
    _version = texture.Version().Count();
    // Also taken when the content has no rows at all, which leaves the texture with storage but no
    // pixels sent.
    if (rows.x == rows.y) {
        return;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, pixels.size.x, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.At(0, rows.x));
    if (texture.Options().hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GpuTexture::Allocate(const Texture& texture) const {
    const auto [repeats, hasMipmaps] = texture.Options();
    // The format matches the colour renderbuffer of Framebuffer, as ES 3 requires when a
    // multisampled picture is resolved into a texture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Smaller levels than this would blend the neighbours in an atlas together.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasMipmaps ? 3 : 0);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

Framebuffer::Framebuffer(IntVec2 size, int samples) : _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    AttachRenderbuffer(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size, samples);
    AttachRenderbuffer(_depthStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, size, samples);
    // If this throws, the members are already built and free their names on the way out.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    }
}

void Framebuffer::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void Framebuffer::BindForReading() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
}

// Drawing is bound first because it sets both targets; BlitToBound then points reading back at
// this framebuffer. The other must have the same size and no multisampling.
void Framebuffer::ResolveInto(const Framebuffer& other) const {
    other.BindForDrawing();
    BlitToBound();
}

void Framebuffer::ResolveInto(GpuTexture& gpuTexture, const Texture& texture) const {
    // Binding makes the storage on first use, and keeps the texture current for the mipmaps made
    // at the end.
    gpuTexture.Bind(texture);
    const GlName target(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpuTexture.Name(), 0);
    BlitToBound();
    if (texture.Options().hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

Pixels Framebuffer::Read() const {
    Pixels pixels(_size);
    BindForReading();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // GL gives the bottom row first, so rows are swapped about the middle. Of 5 rows, 0 trades
    // with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < _size.y / 2; ++y) {
        std::swap_ranges(&pixels.At(0, y), &pixels.At(0, y + 1), &pixels.At(0, _size.y - 1 - y));
    }
    return pixels;
}

// Copies colour alone at its own size, since ES 3 resolves multisampled pictures only between
// equal rectangles.
void Framebuffer::BlitToBound() const {
    BindForReading();
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace quietus
