/*
 * Holds the GLSL for two kinds of drawing: meshes, with their lighting, patterns, shadows and
 * silhouettes, and flat coloured or textured triangles. The mesh vertex stage places an instance
 * in the world and hands position, colour and, when lit, normal and finish to the fragment stage,
 * which shades, fogs and premultiplies. Blocks of #if choose what each stage declares, so both
 * stages of a program need the same defines, or their inputs and outputs no longer match. The
 * patterns are functions that the lit shading calls.
 */
#include "platform/render/gl/ShaderSources.h"

namespace quietus::shaders {

// The iRow vectors, or a bone's three, are rows of the world matrix, which is why the vector
// stands left of toWorld. A normal is divided by each local axis's squared scale before the matrix
// scales it once: a scale of 2 leaves 2 / 4, the inverse that keeps it perpendicular. A shadow
// vertex slides away from the light: 2 above the plane, with uToLight (0.6, 0.8, 0), it moves by
// -1.5 in x, and the 0.3 bounds the slide under a low light. invariant lets programs with
// different defines agree on depth.
const char* const kMeshVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFinish; // glow, gloss, bone
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iTint;
layout(location = 8) in vec4 iStretch; // xyz: how far each half moves outward; w: the shadow plane's height

uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform float uInflate;
#ifdef BONES
uniform vec4 uBones[3 * MAX_BONES];
#endif

invariant gl_Position;
#if !defined(SHADOW) && !defined(SILHOUETTE) && !defined(DEPTH)
out vec3 vWorld;
out vec4 vColor;
#endif
#ifdef LIT
out vec3 vNormal;
out vec2 vFinish;
#endif

void main() {
#ifdef BONES
    int bone = 3 * int(aFinish.z * 255.0 + 0.5);
    mat3x4 toWorld = mat3x4(uBones[bone], uBones[bone + 1], uBones[bone + 2]);
#else
    mat3x4 toWorld = mat3x4(iRow0, iRow1, iRow2);
#endif
    vec3 world = vec4(aPosition + sign(aPosition) * iStretch.xyz, 1.0) * toWorld;
    vec3 squaredScale = (toWorld[0] * toWorld[0] + toWorld[1] * toWorld[1] + toWorld[2] * toWorld[2]).xyz;
    vec3 normal = normalize(vec4(aNormal / max(squaredScale, 1e-8), 0.0) * toWorld);

#if defined(SHADOW)
    float height = max(world.y - iStretch.w, 0.0);
    world.xz -= uToLight.xz * (height / max(uToLight.y, 0.3));
    world.y = iStretch.w + 0.035; // over rugs and other floor dressing
#elif defined(SILHOUETTE)
    world += normal * uInflate;
#ifdef ABOVE_FLOOR
    world.y = max(world.y, 0.1); // the floor itself never counts as hiding anyone
#endif
#elif !defined(DEPTH)
    vWorld = world;
    // A tint above 1 adds light, so that a flash shows on dark colours too.
    vColor = vec4(aColor.rgb * min(iTint.rgb, 1.0) + max(iTint.rgb - 1.0, 0.0), aColor.a * min(iTint.a, 1.0));
#endif
#ifdef LIT
    vNormal = normal;
    vFinish = aFinish.xy;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)glsl";

// Pattern works in cells of uPatternSize and scales pixel alike, so that edges keep their width on
// screen; on the edge itself Stroke gives 0.5. Checker is 1 where a cell's coordinates add up to
// an odd number: cell (2, 3) gives 2 * fract(2.5) = 1. Noise depends on its argument alone, so a
// tile keeps its shade between frames, while DANCE adds a beat number that repeats after 8 units
// of uTime. Bands and panels take heights from the unscaled place, so uPatternSize does not shift
// them. Raising glow takes the lighting off the result.
const char* const kPatterns = R"glsl(
#ifdef PATTERN
uniform vec4 uPatternColor;
uniform float uPatternSize;
uniform float uTime;

float Noise(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3183, 0.3679) + 0.17) * 17.0;
    return fract(mixed.x * mixed.y * (mixed.x + mixed.y));
}

// 1 within halfWidth of a line, fading over one pixel.
float Stroke(float offset, float halfWidth, float pixel) {
    return clamp((halfWidth - abs(offset)) / pixel + 0.5, 0.0, 1.0);
}

float Seam(vec2 p, vec2 cellSize, float halfWidth, float pixel) {
    vec2 toEdge = (0.5 - abs(fract(p / cellSize) - 0.5)) * cellSize;
    return Stroke(min(toEdge.x, toEdge.y), halfWidth, pixel);
}

float Checker(vec2 p) {
    return 2.0 * fract(0.5 * (floor(p.x) + floor(p.y)));
}

float Diagonals(vec2 p, float pixel) {
    return Stroke(fract(p.x + p.y) - 0.5, 0.25, 1.5 * pixel);
}

vec3 Ink(vec3 base, float amount) {
    return mix(base, uPatternColor.rgb, amount * uPatternColor.a);
}

// Paints the pattern at a place given in world units: (x, z) on a floor, (along, height) on a wall.
vec3 Pattern(vec3 base, vec2 place, float worldPixel, inout float glow) {
    vec2 p = place / uPatternSize;
    float pixel = worldPixel / uPatternSize;
#if defined(TILES)
    return Ink(base, Checker(p)) * (0.985 + 0.03 * Noise(floor(p))) * (1.0 - 0.14 * Seam(p, vec2(1.0), 0.016, pixel));
#elif defined(PARQUET)
    vec2 grain = mix(p, p.yx, Checker(p));
    float plank = Noise(floor(grain * vec2(1.0, 4.0)));
    return Ink(base, 0.45 * plank + 0.2 * Checker(p) + 0.8 * Seam(grain, vec2(1.0, 0.25), 0.006, pixel));
#elif defined(PLATES)
    float rivet = Stroke(length(abs(fract(p) - 0.5) - 0.41), 0.022, pixel);
    return Ink(base * (0.96 + 0.08 * Noise(floor(p))), max(Seam(p, vec2(1.0), 0.011, pixel), rivet));
#elif defined(STRIPES)
    return Ink(base, Diagonals(p, pixel));
#elif defined(HAZARD_BAND)
    return Ink(base, Diagonals(p, pixel) * Stroke(place.y - 0.72, 0.17, worldPixel));
#elif defined(NEON_BAND)
    float tube = Stroke(place.y - 0.8, 0.04, worldPixel);
    float halo = max(1.0 - 3.0 * abs(place.y - 0.8), 0.0);
    float neon = max(tube, 0.35 * halo * halo);
    glow = max(glow, neon);
    return Ink(base * (1.0 - 0.12 * Stroke(fract(p.x) - 0.5, 0.015, pixel)), neon);
#elif defined(PANELS)
    vec2 beyond = abs(vec2((fract(p.x) - 0.5) * uPatternSize, place.y - 0.58)) - vec2(0.36 * uPatternSize, 0.3);
    float edge = max(beyond.x, beyond.y);
    return Ink(base * (1.0 - 0.12 * step(edge, 0.0)), Stroke(edge, 0.02, worldPixel));
#elif defined(DANCE)
    float beat = Noise(floor(p) + 7.0 * floor(mod(uTime * 2.0, 16.0)));
    vec3 lamp = mix(base, uPatternColor.rgb, step(0.5, fract(beat * 5.0)));
    vec2 fromCentre = fract(p) - 0.5;
    float lit = (0.5 + 0.5 * step(0.45, beat)) * (1.05 - 0.6 * dot(fromCentre, fromCentre));
    glow = 1.0;
    return lamp * mix(lit, 0.25, Seam(p, vec2(1.0), 0.04, pixel));
#elif defined(WATER)
    vec2 rippled = p + 0.16 * sin(p.yx * 3.1 + uTime * vec2(1.1, 1.4)) + 0.07 * sin(p.yx * 6.7 - uTime);
    return Ink(base, Seam(rippled, vec2(1.0), 0.02, 0.12));
#endif
}
#endif
)glsl";

// Shade returns a colour not yet multiplied by alpha; main mixes in the fog first and multiplies
// afterwards, so that the fog fades with the surface. Halfway up kFogDepth clearness is 0.5, and
// squaring leaves a quarter of the colour. With uCoverage 0 the alpha written is 0, which makes a
// premultiplied blend add. A cap starts at a normal.y of 0.15, is full at 0.4, and covers glow
// too. The highlight ends as a 32nd power. A ring is strongest up to 0.1 inside its edge, trails a
// wake over 1.6, and is clear outside.
const char* const kMeshFragment = R"glsl(
out vec4 oColor;

#if defined(SHADOW) || defined(SILHOUETTE) || defined(DEPTH)
uniform vec4 uColor;

void main() {
    oColor = uColor;
}
#else
in vec3 vWorld;
in vec4 vColor;
uniform vec4 uFog;  // colour, and the height at which nothing else is left
uniform vec4 uArea; // a fan's or ring's centre (x, z) and radius, and a ring's opacity
uniform float uCoverage; // 0 adds light, 1 paints over

#ifdef LIT
in vec3 vNormal;
in vec2 vFinish;
uniform vec3 uToLight;
uniform vec3 uToEye;
uniform vec3 uHalfway;
uniform vec3 uLightColor;
uniform vec3 uEmission;
uniform vec4 uCapColor;
uniform float uGrounding;
#ifdef GROUND
uniform sampler2D uTexture;
uniform vec4 uOcclusionPlacement;
#endif

const vec3 kKeyLight = vec3(0.44, 0.39, 0.30);
const vec3 kSkyLight = vec3(0.64, 0.67, 0.74);
const vec3 kBounceLight = vec3(0.66, 0.60, 0.64);
const vec3 kRimLight = vec3(0.26, 0.30, 0.40);
const vec3 kCornerShade = vec3(0.60, 0.58, 0.70);

vec4 Shade() {
    vec3 normal = normalize(vNormal);
    vec3 albedo = vColor.rgb;
    float glow = vFinish.x;
#ifdef PATTERN
    float pixel = 0.75 * (length(dFdx(vWorld)) + length(dFdy(vWorld)));
    albedo = Pattern(albedo, normal.y > 0.7 ? vWorld.xz : vec2(vWorld.x + vWorld.z, vWorld.y), pixel, glow);
#endif
    float cap = uCapColor.a * clamp(normal.y * 4.0 - 0.6, 0.0, 1.0);
    albedo = mix(albedo, uCapColor.rgb, cap);
    glow *= 1.0 - cap;

    vec3 light = mix(kBounceLight, kSkyLight, normal.y * 0.5 + 0.5) + kKeyLight * max(dot(normal, uToLight), 0.0);
    float corner = uGrounding * clamp(0.7 - 1.6 * vWorld.y, 0.0, 0.7) * (1.0 - max(normal.y, 0.0));
#ifdef GROUND
    corner = max(corner, textureLod(uTexture, (vWorld.xz - uOcclusionPlacement.xy) * uOcclusionPlacement.zw, 0.0).a);
    vec3 color = albedo * light;
#else
    float grazing = 1.0 - max(dot(normal, uToEye), 0.0);
    float highlight = max(dot(normal, uHalfway), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    // In a studio the rim is stronger, to lift dark figures off dark cards.
    vec3 rim = kRimLight * (mix(2.6, 1.2, uGrounding) * grazing * grazing * grazing * clamp(normal.y + 0.6, 0.0, 1.0));
    vec3 color = albedo * light + rim + kKeyLight * (highlight * highlight * vFinish.y * 1.4);
#endif
    color *= mix(vec3(1.0), kCornerShade, corner) * uLightColor;
    return vec4(mix(color, albedo, glow) + uEmission, vColor.a);
}
#elif defined(FAN)
vec4 Shade() {
    float reach = min(distance(vWorld.xz, uArea.xy) / uArea.z, 1.0);
    return vec4(vColor.rgb, vColor.a * (1.0 - 0.55 * reach * reach));
}
#elif defined(RING)
vec4 Shade() {
    float inside = uArea.z - distance(vWorld.xz, uArea.xy);
    float wake = max(1.0 - inside / 1.6, 0.0);
    float crest = 1.0 - smoothstep(0.1, 0.16, inside);
    return vec4(vColor.rgb, vColor.a * uArea.w * smoothstep(0.0, 0.05, inside) * max(crest, 0.45 * wake * wake));
}
#else
vec4 Shade() {
    return vColor;
}
#endif

const float kFogDepth = 3.8;

void main() {
    vec4 color = Shade();
    float clearness = clamp((vWorld.y - uFog.w) / kFogDepth, 0.0, 1.0);
    oColor = vec4(mix(uFog.rgb, color.rgb, clearness * clearness) * color.a, color.a * uCoverage);
}
#endif
)glsl";

// There is no model matrix, so positions must already be in the space that uViewProjection starts
// from, be it the world or an overlay's pixels. The outputs pair by name with the inputs of
// kFlatFragment.
const char* const kFlatVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)glsl";

// The colour is not multiplied by its alpha here, so for premultiplied blending the vertex colour
// and the texture must both come premultiplied. Their product then is too: (0.5, 0.5, 0.5, 0.5)
// times an opaque red texel gives (0.5, 0, 0, 0.5). The bias of -0.5 leans to a finer mip level,
// which keeps shrunken pictures crisper.
const char* const kFlatFragment = R"glsl(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
#ifdef TEXTURED
    oColor = vColor * texture(uTexture, vUv, -0.5);
#else
    oColor = vColor;
#endif
}
)glsl";

} // namespace quietus::shaders
