/*
 * Paints a queue into whichever framebuffer is bound: background, scenery, shadows, outlines,
 * figures, then the see-through and flat layers. Each pass relies on state left by the ones
 * before, above all the depth of the scenery, the floor marks in the stencil, and blending being
 * on with depth writes off after opaque painting. BeginFrame comes first in a frame, as it sets
 * the blend function that all passes share. Programs are compiled on first use, and meshes and
 * textures are uploaded when they are bound.
 */
#include "platform/render/gl/QueuePainter.h"

#include "platform/render/geometry/Mesh.h"
#include "platform/render/gl/ShaderSources.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace quietus {
namespace {

// Stencil bits.
constexpr GLuint kSunlitFloorBit = 1;
// Shadows and outlines have a bit each, and the write masks keep either from disturbing the
// other's.
constexpr GLuint kSilhouetteBit = 2;

const Vec4 kShadowColor{0.015f, 0.01f, 0.06f, 0.27f}; // premultiplied

void SetCapability(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

// Fits the blend function set in BeginFrame, which adds the source colour as it is: (1, 0.5, 0) at
// alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
Vec4 PremultipliedColor(const Color& color) {
    return Vec4(color.r, color.g, color.b, 1.f) * color.a;
}

// The tables follow the order of their enums. A lit floor with tiles gives "LIT PATTERN TILES
// GROUND", which serves both as the shader's defines and as the key under which its program is
// kept.
std::string DefinesFor(const MaterialStyle& style) {
    constexpr std::array kShadings{"LIT", "UNLIT", "FAN", "RING"};
    constexpr std::array kPatternNames{"",      "TILES", "PARQUET",     "PLATES",    "STRIPES",
                                       "DANCE", "WATER", "HAZARD_BAND", "NEON_BAND", "PANELS"};
    std::string defines = kShadings[static_cast<size_t>(style.shading)];
    if (style.pattern != Pattern::None) {
        defines += std::string(" PATTERN ") + kPatternNames[static_cast<size_t>(style.pattern)];
    }
    if (style.role == SceneryRole::Floor) {
        defines += " GROUND";
    }
    return defines;
}

// The centre, radius and opacity that the fan and ring shaders work with.
Vec4 ShadedArea(Shading shading, const PropertyBlock& properties) {
    using enum ShaderProperty;
    // A fan's radius is twice its Range, so 3 gives 6, and is at least 0.01. Every other shading
    // that is not lit takes the ring's values below, where a RingMaxRange of 4 at an expansion of
    // 0.5 gives a radius of 2.
    if (shading == Shading::Fan) {
        const Vec4& centre = properties.GetVector(Center);
        return {centre.x, centre.z, std::max(2.f * properties.GetFloat(Range), 0.01f), 1.f};
    }
    return {Vec2(properties.GetVector(RingPosition)),
            properties.GetFloat(RingMaxRange) * properties.GetFloat(RingExpansion), properties.GetFloat(RingAlpha)};
}

// The colour and the height fall back to the atmosphere separately, so a material may override
// just one of them.
Vec4 FogFor(const PropertyBlock& properties, const Atmosphere& atmosphere) {
    using enum ShaderProperty;
    const Color fog = properties.Has(FogColor) ? properties.GetColor(FogColor) : atmosphere.background;
    return {fog.r, fog.g, fog.b, properties.Has(FogHeight) ? properties.GetFloat(FogHeight) : atmosphere.fogHeight};
}

} // namespace

void QueuePainter::BeginFrame() {
    _drawCalls = 0;
    // Frees the GPU copies whose originals are gone.
    _meshes.DropOrphans();
    _textures.DropOrphans();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// The helpers read _queue, _isUpsideDown and _toClip, so they may only be called from within this
// method.
void QueuePainter::Paint(const DrawQueue& queue, bool isUpsideDown) {
    _queue = &queue;
    _isUpsideDown = isUpsideDown;
    Mat4 flip(1.f);
    // Negating y in clip space also reverses the winding of every triangle, which DrawBatch makes
    // up for.
    flip[1].y = isUpsideDown ? -1.f : 1.f;
    _toClip = flip * queue.view.ViewProjection();
    if (queue.atmosphere.hasGround) {
        // Has to come before the scenery, since floor materials bind this map.
        _cornerShade.Update(queue.walls);
    }

    PaintBackground();
    glEnable(GL_DEPTH_TEST);
    PaintOpaque(queue.scenery);
    StartFilling();
    PaintShadows();
    for (const DrawQueue::OutlineBatch& outline : queue.outlines) {
        PaintOutline(outline);
    }
    StartFilling();
    PaintOpaque(queue.figures);
    PaintLayers();
    _queue = nullptr;
}

// Maps (0, 0) to the lower left corner and size to the upper right. It does not use _queue, so it
// works outside Paint as well; it leaves the depth test off, which is why Paint turns it on after
// the background.
void QueuePainter::PaintOverlay(const DrawList& list, Vec2 size) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    _flat.Upload(list);
    PaintFlat(list, 0, static_cast<uint32_t>(list.Indices().size()), glm::ortho(0.f, size.x, 0.f, size.y));
}

// A software driver transforms vertices on this thread and fills pixels on others, but only once told to. Telling it
// early lets the two overlap; on a phone's GPU the same would be costly.
void QueuePainter::StartFilling() const {
    if (_isSoftware) {
        glFlush();
    }
}

void QueuePainter::PaintBackground() {
    const Atmosphere& atmosphere = _queue->atmosphere;
    const Vec4 clear = atmosphere.backgroundTop ? Vec4(0.f) : PremultipliedColor(atmosphere.background);
    // Clearing obeys the write masks, and earlier passes leave depth writes off and the stencil
    // limited to one bit.
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    glClearColor(clear.x, clear.y, clear.z, clear.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!atmosphere.backgroundTop) {
        return;
    }

    const auto corner = [&](float x, float y) {
        // The overlay's projection is not flipped, so an upside-down picture swaps the two colours
        // instead: at y = 1 it takes the bottom one.
        const Color color = (y > 0.f) != _isUpsideDown ? *atmosphere.backgroundTop : atmosphere.background;
        return FlatVertex(Vec2(x, y), Vec2(0.f), color);
    };
    DrawList gradient;
    gradient.AddQuad(nullptr, {corner(0.f, 0.f), corner(1.f, 0.f), corner(1.f, 1.f), corner(0.f, 1.f)});
    PaintOverlay(gradient, Vec2(1.f));
}

void QueuePainter::PaintOpaque(std::span<const Batch> batches) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // A floor meets its own depth, already laid down by MarkFloors, so equal depths have to pass.
    glDepthFunc(GL_LEQUAL);
    MarkFloors(batches);
    for (const Batch& batch : batches) {
        glDepthMask(batch.style.role == SceneryRole::Floor ? GL_FALSE : GL_TRUE);
        UseMaterial(batch);
        DrawBatch(batch);
    }
    // Shadows, outlines and layers count on being left like this: blended, tested against depth
    // but not writing it.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
}

// Floors leave their depth before anything is shaded, which spares all that lies under them: the feet of the walls,
// the backdrop, a floor beneath its covering. They also mark the pixels that can take a shadow, rugs or no rugs.
void QueuePainter::MarkFloors(std::span<const Batch> batches) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kSunlitFloorBit);
    glStencilFunc(GL_ALWAYS, kSunlitFloorBit, kSunlitFloorBit);
    // The mark is set even where the depth test fails, so a floor beneath a rug counts whichever
    // of them is drawn first.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    for (const Batch& batch : batches) {
        if (batch.style.role == SceneryRole::Floor) {
            UseMeshProgram("DEPTH", batch);
            DrawBatch(batch);
        }
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Each pixel of floor is darkened once, however many shadows cross it.
void QueuePainter::PaintShadows() {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kSunlitFloorBit);
    glStencilFunc(GL_EQUAL, kSunlitFloorBit, kSunlitFloorBit);
    // The first shadow to pass clears the mark, and the next one then fails the test at that
    // pixel. Where something stands in front of the shadow, the depth test fails and the mark
    // stays.
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    for (const Batch& batch : _queue->shadows) {
        UseMeshProgram("SHADOW", batch).Set(Uniform::Color, kShadowColor);
        DrawBatch(batch);
    }
    glDisable(GL_STENCIL_TEST);
}

// The figure itself marks its pixels; a fatter copy then paints the rim around them.
void QueuePainter::PaintOutline(const DrawQueue::OutlineBatch& outline) {
    const OutlineLook& look = outline.look;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(kSilhouetteBit);
    // Pixels already marked are refused, and marks last until the next clear, so a later outline
    // does not paint over an earlier one.
    glStencilFunc(GL_NOTEQUAL, kSilhouetteBit, kSilhouetteBit);
    // GL_GREATER passes only behind what is already drawn. The setting is left behind, and
    // painting the figures sets it back to GL_LEQUAL.
    glDepthFunc(look.isOnlyWhereHidden ? GL_GREATER : GL_LEQUAL);
    const Program& program =
        UseMeshProgram(_queue->atmosphere.hasGround ? "SILHOUETTE ABOVE_FLOOR" : "SILHOUETTE", outline.batch);
    const auto paintPass = [&](const Color& color, float inflation) {
        program.Set(Uniform::Color, PremultipliedColor(color));
        program.Set(Uniform::Inflate, inflation);
        DrawBatch(outline.batch);
    };
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The fill marks the hidden silhouette, which keeps the fatter copy to the rim. Without it the
    // whole fat copy is painted, and since it writes no depth, figures drawn later can cover its
    // middle.
    if (look.isOnlyWhereHidden) {
        paintPass(look.fill, 0.f);
    }
    if (look.thickness > 0.f) {
        paintPass(look.color, look.thickness);
    }
    glDisable(GL_STENCIL_TEST);
}

// Layers are painted in the order of the queue, since blending depends on it. The flat list is
// uploaded once, and each flat layer draws its own stretch of the indices.
void QueuePainter::PaintLayers() {
    _flat.Upload(_queue->flat);
    for (const DrawQueue::Layer& layer : _queue->layers) {
        SetCapability(GL_DEPTH_TEST, !layer.isOnTop);
        if (layer.batch) {
            PaintSeeThrough(*layer.batch);
        } else {
            PaintFlat(_queue->flat, layer.firstIndex, layer.endIndex, _toClip);
        }
    }
}

void QueuePainter::PaintSeeThrough(const Batch& batch) {
    UseMaterial(batch);
    // A solid that has been faded shows only its outside, not the pieces within.
    if (batch.style.blend == Blend::Opaque && batch.style.shading == Shading::Lit) {
        // The first pass lays down only the nearest depth, and the second colours just the surface
        // that matches it.
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawBatch(batch);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
    }
    DrawBatch(batch);
}

void QueuePainter::PaintFlat(const DrawList& list, uint32_t firstIndex, uint32_t endIndex, const Mat4& viewProjection) {
    glDisable(GL_CULL_FACE);
    _flat.Bind();
    for (const DrawList::Run& run : list.Runs()) {
        // Draws only the part of the run that lies in the asked range: for indices 6 to 18 and a
        // run from 12 to 24, it draws 12 to 18.
        const uint32_t first = std::max(firstIndex, run.firstIndex);
        const uint32_t end = std::min(endIndex, run.firstIndex + run.indexCount);
        if (first >= end) {
            continue;
        }
        UseProgram(run.texture != nullptr ? "FLAT TEXTURED" : "FLAT", shaders::kFlatVertex, shaders::kFlatFragment)
            .Set(Uniform::ViewProjection, viewProjection);
        if (run.texture != nullptr) {
            // The first use makes the GPU copy; after that only changed rows are sent.
            _textures.Of(run.texture->Version()).Bind(*run.texture);
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(uint32_t)));
        ++_drawCalls;
    }
}

// Programs are kept by their words alone, not by their sources, so the flat and mesh shaders must
// never share the same words. A new combination is compiled here, in the middle of painting, and a
// fault in it throws.
const Program& QueuePainter::UseProgram(const std::string& defines, const char* vertexSource,
                                        const char* fragmentSource) {
    auto found = _programs.find(defines);
    if (found == _programs.end()) {
        found = _programs.try_emplace(defines, vertexSource, std::string(shaders::kPatterns) + fragmentSource, defines)
                    .first;
    }
    found->second.Use();
    return found->second;
}

// Batches with bones use a variant of the program. Uniform values belong to a program, so the
// shared ones are set again at each use.
const Program& QueuePainter::UseMeshProgram(const std::string& defines, const Batch& batch) {
    const Program& program =
        UseProgram(batch.bones.empty() ? defines : defines + " BONES", shaders::kMeshVertex, shaders::kMeshFragment);
    program.Set(Uniform::ViewProjection, _toClip);
    program.Set(Uniform::ToLight, _queue->atmosphere.toLight);
    program.Set(Uniform::Bones, batch.bones);
    return program;
}

void QueuePainter::UseMaterial(const Batch& batch) {
    const Atmosphere& atmosphere = _queue->atmosphere;
    const PropertyBlock& properties = batch.properties;
    const Program& program = UseMeshProgram(DefinesFor(batch.style), batch);
    program.Set(Uniform::Fog, FogFor(properties, atmosphere));
    // Additive materials need no blend function of their own: under the shared one, an output
    // alpha of 0 leaves what lies beneath at full strength.
    program.Set(Uniform::Coverage, batch.style.blend == Blend::Additive ? 0.f : 1.f);
    if (batch.style.shading != Shading::Lit) {
        program.Set(Uniform::Area, ShadedArea(batch.style.shading, properties));
        return;
    }
    // One direction serves the whole view, so the halfway vector is worked out once here and not
    // for each pixel.
    const Vec3 toEye = -_queue->view.Forward();
    program.Set(Uniform::ToEye, toEye);
    program.Set(Uniform::Halfway, glm::normalize(toEye + atmosphere.toLight));
    program.Set(Uniform::LightColor, atmosphere.lightColor);
    program.Set(Uniform::Grounding, atmosphere.hasGround ? 1.f : 0.f);
    program.Set(Uniform::Time, atmosphere.time);
    program.Set(Uniform::Emission, Vec3(properties.GetVector(ShaderProperty::EmissionColor)));
    program.Set(Uniform::CapColor, properties.GetVector(ShaderProperty::CapColor));
    program.Set(Uniform::PatternColor, properties.GetVector(ShaderProperty::PatternColor));
    program.Set(Uniform::PatternSize, batch.style.patternSize);
    if (batch.style.role == SceneryRole::Floor) {
        program.Set(Uniform::OcclusionPlacement, _cornerShade.Placement());
        _textures.Of(_cornerShade.Map().Version()).Bind(_cornerShade.Map());
    }
}

void QueuePainter::DrawBatch(const Batch& batch) {
    using Instance = DrawQueue::Instance;
    constexpr GLuint kFirstInstanceAttribute = 4;

    SetCapability(GL_CULL_FACE, !batch.style.isTwoSided);
    // Upright, unmirrored triangles face front when clockwise. Mirroring or flipping alone turns
    // that round, and the two together cancel out.
    glFrontFace(batch.isMirrored == _isUpsideDown ? GL_CW : GL_CCW);
    // This binds the mesh's vertex array, so it has to come before the instance attributes, which
    // are recorded in it.
    _meshes.Of(batch.mesh->Version()).Bind(*batch.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // One buffer serves all batches and is refilled for each draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(Instance)),
                 batch.instances.data(), GL_STREAM_DRAW);
    // Takes one location for each Vec4 in an instance, counting up from 4, after the mesh's own 0
    // to 3. The divisor of 1 moves them on once per instance and not per vertex.
    for (GLuint column = 0; column < sizeof(Instance) / sizeof(Vec4); ++column) {
        SetVertexAttribute(kFirstInstanceAttribute + column, 4, false, sizeof(Instance), column * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + column, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->Indices().size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    ++_drawCalls;
}

} // namespace quietus
