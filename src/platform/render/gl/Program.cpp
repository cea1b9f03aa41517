/*
 * Builds a shader program from two sources and a list of words, each of which becomes a define,
 * and looks up all the uniform locations once. Setters then go straight to a location by enum
 * value. They act on the program in use, so Use has to be called before Set.
 */
#include "platform/render/gl/Program.h"

#include "platform/render/geometry/Model.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace quietus {
namespace {

// Must keep the order of Uniform, whose value is the index. A missing name would still compile and
// leave a null at the end.
constexpr std::array<const char*, static_cast<size_t>(Uniform::Count)> kUniformNames{
    "uViewProjection", "uToLight",  "uToEye",    "uHalfway",      "uLightColor",  "uGrounding",
    "uTime",           "uBones",    "uInflate",  "uColor",        "uFog",         "uArea",
    "uCoverage",       "uEmission", "uCapColor", "uPatternColor", "uPatternSize", "uOcclusionPlacement"};

// The version line has to open the shader, so this text goes before the source. The words "LIT
// GROUND" become two defines, LIT and GROUND.
std::string ShaderPreamble(const std::string& defines) {
    std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define MAX_BONES {}\n", Model::kMaxBones);
    std::istringstream words(defines);
    for (std::string word; words >> word;) {
        text += "#define " + word + "\n";
    }
    return text;
}

// Returns the compiler's log.
std::string AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL only marks the shader here; it lives on until the program it is attached to is deleted. A
    // failed compile shows up when linking.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource, const std::string& defines)
    : _id(glCreateProgram()) {
    const std::string preamble = ShaderPreamble(defines);
    const std::string vertexLog = AttachShader(_id, GL_VERTEX_SHADER, preamble + vertexSource);
    const std::string fragmentLog = AttachShader(_id, GL_FRAGMENT_SHADER, preamble + fragmentSource);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(_id);
        throw std::runtime_error(
            fmt::format("Shader '{}' does not compile: {}{}{}", defines, vertexLog, fragmentLog, log.data()));
    }
    for (size_t i = 0; i < _locations.size(); ++i) {
        // The location is -1 where the program lacks the uniform, and GL ignores values set there.
        _locations[i] = glGetUniformLocation(_id, kUniformNames[i]);
    }
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Use() const {
    glUseProgram(_id);
}

void Program::Set(Uniform uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(Uniform uniform, Vec3 value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(Uniform uniform, Vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

// glm stores matrices by column as GL expects, so no transposing is asked for.
void Program::Set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(Uniform uniform, std::span<const glm::mat3x4> rows) const {
    if (!rows.empty()) {
        // Each matrix is sent as three Vec4, so 2 bones make 6 vectors. An empty span has no first
        // element to point at and is skipped.
        glUniform4fv(Location(uniform), static_cast<GLsizei>(3 * rows.size()), &rows[0][0].x);
    }
}

} // namespace quietus
