#pragma once
// A linked GL program. Vertex attributes are bound to fixed slots: 0 position (vec3), 1 uv (vec2), 2 colour (vec4).
#include "base/Math.h"
#include "platform/graphics/GraphicsTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A compiled and linked shader program. Construction throws std::runtime_error with the compiler's log and `name`
/// when a stage does not compile or the program does not link; needs a current GL context.
class Shader {
public:
    Shader(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Location of a uniform, or -1 when the program has none by that name (the optimiser may drop unused ones).
    int UniformLocation(std::string_view name) const;
    void SetMatrix(int location, const Mat4& value) const;
    void SetVec4(int location, const Vec4& value, int components) const;
    void SetInt(int location, int value) const;

    uint32_t Handle() const { return program; }
    uint64_t Id() const { return id; }
    const std::string& Name() const { return name; }

private:
    std::string name;
    uint32_t program = 0;
    uint64_t id = NextGraphicsId();
    mutable std::vector<std::pair<std::string, int>> locations;
};

}  // namespace Engine
