#pragma once

namespace quietus::shaders {

// GLSL ES 3.00 text. Each program is one of these pairs compiled under a few #defines; see Programs.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Floor and wall patterns, which go ahead of the mesh fragment shader.
extern const char* const kPatterns;
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

} // namespace quietus::shaders
