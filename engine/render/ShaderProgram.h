#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once.
// The version line and default precision are added here, so sources start
// with their own declarations; `defines` are inserted as #define lines.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links; logs the compiler's message and returns false on failure.
    bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = {});
    bool Valid() const { return program_ != 0; }

    void Use() const;
    /// -1 when the program has no such active uniform.
    int Location(const char* uniform);

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);
    void Set(const char* uniform, const glm::vec4* values, int count);

private:
    uint32_t program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
