/*
 * Builds the four ready-made materials, stores uniform values and converts materials to and from
 * JSON names. Each ready-made material is a function-local static, made on the first call and
 * handed out as the same object afterwards, which keeps comparison by identity working. The typed
 * setters end in Set, which keeps one entry per uniform name, and the codec's Read relies on Find
 * to turn a name into the shared object.
 */
#include "engine/render/Material.h"

#include "base/Describe.h"

namespace Engine {

namespace {

// The #version directive must open the source, so the text starts right after the bracket with no
// line break before it.
constexpr const char* kVertex = R"(#version 300 es
uniform mat4 uViewProjection;
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Premultiplied grey stays premultiplied: the luminance of premultiplied channels is the premultiplied luminance.
constexpr const char* kGrayscaleFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), c.a);
}
)";

// uTint is premultiplied like every colour the shader sees.
constexpr const char* kTintedFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform float uGray;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c.rgb, vec3(grey), clamp(uGray, 0.0, 1.0)), c.a) * uTint;
}
)";

// Pairs a fragment stage with the common vertex stage; the strings are copied into the new
// ShaderSource.
std::shared_ptr<const ShaderSource> Source(const char* name, const char* fragment) {
    return std::make_shared<const ShaderSource>(ShaderSource{name, kVertex, fragment});
}

}  // namespace

Material::Material(std::string materialName, std::shared_ptr<const ShaderSource> shaderSource, BlendMode blendMode)
    : name(std::move(materialName)), shader(std::move(shaderSource)), blend(blendMode) {}

const std::shared_ptr<Material>& Material::Normal() {
    static const auto sprite = Source("sprite", kSpriteFragment);
    static const auto material = std::make_shared<Material>("normal", sprite, BlendMode::Normal);
    return material;
}

const std::shared_ptr<Material>& Material::Additive() {
    // Reuses the shader object of Normal, so the two materials differ only in name and blend mode.
    static const auto material = std::make_shared<Material>("additive", Normal()->Shader(), BlendMode::Additive);
    return material;
}

const std::shared_ptr<Material>& Material::Grayscale() {
    static const auto material =
        std::make_shared<Material>("grayscale", Source("grayscale", kGrayscaleFragment), BlendMode::Normal);
    return material;
}

const std::shared_ptr<Material>& Material::Tinted() {
    static const auto material = [] {
        auto made = std::make_shared<Material>("tinted", Source("tinted", kTintedFragment), BlendMode::Normal);
        // Setting both uniforms here gives them a value even when no renderer overrides them; with
        // uGray at 0, mix returns the colour unchanged.
        made->SetColor("uTint", Color{});
        made->SetFloat("uGray", 0);
        return made;
    }();
    return material;
}

const char* Material::StandardVertexShader() { return kVertex; }

// The loop's list calls all four functions, so the first search creates every built-in material.
// Names must match exactly, case included.
std::shared_ptr<Material> Material::Find(std::string_view materialName) {
    for (const auto* material : {&Normal(), &Additive(), &Grayscale(), &Tinted()})
        if ((*material)->Name() == materialName) return *material;
    return nullptr;
}

bool Material::HasUniform(std::string_view uniform) const {
    for (const auto& existing : uniforms)
        if (existing.name == uniform) return true;
    return false;
}

void Material::SetFloat(std::string_view uniform, float value) { Set(uniform, {value, 0, 0, 0}, 1); }
void Material::SetVec2(std::string_view uniform, Vec2 value) { Set(uniform, {value, 0, 0}, 2); }
void Material::SetVec4(std::string_view uniform, Vec4 value) { Set(uniform, value, 4); }
// Red 1, green 0.5, blue 0 at alpha 0.5 is stored as 0.5, 0.25, 0, 0.5. SetVec4 stores its value
// untouched, so a colour passed there must already be premultiplied.
void Material::SetColor(std::string_view uniform, const Color& c) {
    Set(uniform, {c.r * c.a, c.g * c.a, c.b * c.a, c.a}, 4);
}

// Overwrites value and count in place, so a name set twice keeps one entry with the later size:
// SetFloat and then SetVec2 ends with 2 components.
void Material::Set(std::string_view uniform, Vec4 value, int components) {
    for (auto& existing : uniforms) {
        if (existing.name == uniform) {
            existing.value = value;
            existing.components = components;
            return;
        }
    }
    uniforms.push_back({std::string(uniform), value, components});
}

void Codec<std::shared_ptr<Material>>::Read(std::shared_ptr<Material>& out, const JsonValue& value,
                                            LoadContext& context) {
    if (value.IsNull()) {
        out.reset();
        return;
    }
    const std::string* name = value.TryString();
    std::shared_ptr<Material> found = name ? Material::Find(*name) : nullptr;
    if (!found) {
        // An unknown name and a value that is not a string both end here, and out keeps what it
        // held before.
        context.Error(fmt::format(
            "unknown material {} (expected \"normal\", \"additive\", \"grayscale\" or \"tinted\")", value.ToJson()));
        return;
    }
    out = std::move(found);
}

JsonValue Codec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& v) {
    return v ? JsonValue(v->Name()) : JsonValue();
}

}  // namespace Engine
