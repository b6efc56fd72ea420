#pragma once
// Per-renderer overrides of a material's values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/render/Material.h"

namespace Engine {

class Texture;

/// Values a renderer applies on top of its shared material without changing it: uniforms by property id, and the
/// texture of "uTexture". A renderer holds a copy, so a block changed after it was assigned shows only when it is
/// assigned again. Renderers that hold a block draw in batches of their own; the rest batch as before.
class PropertyBlock {
public:
    /// The id of a shader property's name: the same for the same name throughout the run, never −1.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    void SetFloat(int id, float value);
    /// Integers reach the shader as floats, as every uniform of ours.
    void SetInt(int id, int value);
    /// A straight colour; the shader receives it premultiplied.
    void SetColor(int id, const Color& straight);
    void SetVector(int id, Vec4 value);
    /// Null takes the override away. Only "uTexture" is sampled by our shaders.
    void SetTexture(int id, const Texture* texture);
    void Clear();

    bool IsEmpty() const { return uniforms.empty() && !mainTexture; }
    const std::vector<MaterialUniform>& Uniforms() const { return uniforms; }
    /// The texture that replaces the renderer's own; null when none does.
    const Texture* MainTexture() const { return mainTexture; }

private:
    void Set(int id, Vec4 value, int components);

    std::vector<MaterialUniform> uniforms;
    const Texture* mainTexture = nullptr;
};

}  // namespace Engine
