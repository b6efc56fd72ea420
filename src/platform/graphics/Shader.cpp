/*
 * Builds a GL program from two source texts and gives typed setters for its uniforms. The
 * constructor compiles both stages, fixes the attribute slots and links. Each step that fails
 * reads GL's log, frees what was made so far and throws. Later calls turn uniform names into
 * locations through a cache, and the setters skip a location of -1, so a uniform missing from the
 * program is harmless.
 */
#include "platform/graphics/Shader.h"

#include "platform/graphics/Gl.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>

namespace Engine {

// glGetError hands back a recorded error and clears it, so an error left by an earlier unchecked
// call is reported under this `what`.
void CheckGl(std::string_view what) {
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) throw std::runtime_error(fmt::format("GL error 0x{:04x} in {}", error, what));
}

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null. At least one byte is kept so the buffer is never empty,
    // and the loop below strips nulls and newlines from the end.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

// The caller owns the returned shader object; on failure it is deleted here, after its log has
// been read.
GLuint Compile(GLenum stage, const char* source, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("shader {}: the {} stage does not compile: {}", name,
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

}  // namespace

Shader::Shader(std::string_view shaderName, const char* vertexSource, const char* fragmentSource) : name(shaderName) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    } catch (...) {
        // A constructor that throws never reaches its destructor, so the vertex stage has to be
        // freed here.
        glDeleteShader(vertex);
        throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute slots take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aUv");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    // The stages are still attached, so GL only marks them and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("shader {} does not link: {}", name, log));
    }
}

Shader::~Shader() {
    if (program) glDeleteProgram(program);
}

int Shader::UniformLocation(std::string_view uniform) const {
    for (const auto& [known, location] : locations)
        if (known == uniform) return location;
    std::string key(uniform);
    const int location = glGetUniformLocation(program, key.c_str());
    // A result of -1 is cached as well, so a missing name is looked up in GL only once.
    locations.emplace_back(std::move(key), location);
    return location;
}

// glUniform calls write to the program in use, so this shader must be the current one; the same
// holds for the other setters.
void Shader::SetMatrix(int location, const Mat4& value) const {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::SetVec4(int location, const Vec4& value, int components) const {
    if (location < 0) return;
    // GL rejects a call whose size differs from the uniform's declared type; a count other than 1
    // to 3 sends all four.
    switch (components) {
        case 1: glUniform1f(location, value.x); break;
        case 2: glUniform2f(location, value.x, value.y); break;
        case 3: glUniform3f(location, value.x, value.y, value.z); break;
        default: glUniform4f(location, value.x, value.y, value.z, value.w); break;
    }
}

void Shader::SetInt(int location, int value) const {
    if (location >= 0) glUniform1i(location, value);
}

}  // namespace Engine
