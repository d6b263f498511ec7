/*
 * Compiles a vertex and a fragment shader from source text, links them into one GL program and
 * sets its uniforms by name. Build must succeed before the program is of use, and Use must come
 * before Set, because glUniform calls act on the program currently in use. Uniform locations are
 * looked up once and cached until the next successful Build. The object owns its GL program, so
 * moving hands it over, and destroying the object needs the GL context.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <utility>

namespace engine {

namespace {

GLuint Compile(std::string_view name, GLenum stage, std::string_view defines,
               std::string_view body) {
    // GLSL ES requires the version directive on the very first line, so the defines can only
    // follow it.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    // Shadow samplers have no default precision in GLSL ES 3.00, and a shader declaring one
    // without this would not compile.
    source += "precision highp sampler2DShadow;\n";
    source += defines;
    // Restarts line numbering, so errors in the log count from the top of `body`. The leading
    // newline ends a last define that lacks one.
    source += "\n#line 1\n";
    source += body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        LogError("Shader '{}' ({}) does not compile: {}", name,
                 stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

// Leaves `other` holding 0, so its destructor does not delete the program that moved here.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)), locations_(std::move(other.locations_)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        if (program_) glDeleteProgram(program_);
        program_ = std::exchange(other.program_, 0);
        locations_ = std::move(other.locations_);
    }
    return *this;
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                          std::string_view defines) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, defines, vertex);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, defines, fragment);
    // Both stages are compiled before this check, so one attempt logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        LogError("Shader '{}' does not link: {}", name, message);
        glDeleteProgram(program);
        return false;
    }
    // The old program is replaced only now, so a failed rebuild leaves it and its cached locations
    // working.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    // Locations belong to one linked program, and the new one may number them differently.
    locations_.clear();
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Location(const char* uniform) {
    auto found = locations_.find(uniform);
    if (found != locations_.end()) return found->second;
    int location = glGetUniformLocation(program_, uniform);
    // A name the program does not use gives -1, which is cached too; glUniform calls silently
    // ignore that location.
    locations_.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void ShaderProgram::Set(const char* uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::vec4* values, int count) {
    // The check also keeps values[0] from being read when the array is empty.
    if (count > 0) glUniform4fv(Location(uniform), count, glm::value_ptr(values[0]));
}

}  // namespace engine
