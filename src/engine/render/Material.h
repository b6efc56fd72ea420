#pragma once
#include "base/Codec.h"
#include "base/Math.h"
#include "platform/graphics/GraphicsTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// GLSL ES 3.00 source of one shader program. Every vertex shader takes aPosition (vec3), aUv (vec2) and aColor
/// (vec4, premultiplied) and the uniform uViewProjection; every fragment shader samples `uTexture` on unit 0.
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
};

/// A named uniform value a material sets before its draws: one to four floats.
struct MaterialUniform {
    std::string name;
    Vec4 value{0};
    int components = 4;
};

/// How a draw item is shaded: a shader, a blend mode and a small block of uniforms. Materials are shared and compared
/// by identity, so two items batch together only when they hold the same material object. Shaders compile on first
/// draw; a shader that does not compile is logged once and its items are skipped.
class Material {
public:
    Material(std::string name, std::shared_ptr<const ShaderSource> shader, BlendMode blend);

    /// The built-in materials: straight sprites, additive glow, sprites drawn in grey, and sprites that a renderer
    /// can tint (`uTint`, a colour, white) and turn grey by an amount (`uGray`, 0 to 1, 0) through its overrides.
    static const std::shared_ptr<Material>& Normal();
    static const std::shared_ptr<Material>& Additive();
    static const std::shared_ptr<Material>& Grayscale();
    static const std::shared_ptr<Material>& Tinted();
    /// The vertex stage every built-in material uses, for materials that only bring their own fragment stage.
    static const char* StandardVertexShader();
    /// A built-in material by content name ("normal", "additive", "grayscale"), or null.
    static std::shared_ptr<Material> Find(std::string_view name);

    void SetFloat(std::string_view uniform, float value);
    void SetVec2(std::string_view uniform, Vec2 value);
    void SetVec4(std::string_view uniform, Vec4 value);
    /// Sets a straight colour; the shader receives it premultiplied, like every colour it sees.
    void SetColor(std::string_view uniform, const Color& straight);

    const std::string& Name() const { return name; }
    const std::shared_ptr<const ShaderSource>& Shader() const { return shader; }
    BlendMode Blend() const { return blend; }
    const std::vector<MaterialUniform>& Uniforms() const { return uniforms; }
    bool HasUniform(std::string_view uniform) const;

private:
    void Set(std::string_view uniform, Vec4 value, int components);

    std::string name;
    std::shared_ptr<const ShaderSource> shader;
    BlendMode blend;
    std::vector<MaterialUniform> uniforms;
};

/// Content names a built-in material by its name ("additive"); null is the normal one.
template <>
struct Codec<std::shared_ptr<Material>> {
    static void Read(std::shared_ptr<Material>& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const std::shared_ptr<Material>& v);
    static void Copy(std::shared_ptr<Material>& target, const std::shared_ptr<Material>& source, CloneContext&) {
        target = source;
    }
    static std::string Name() { return "material"; }
};

}  // namespace Engine
