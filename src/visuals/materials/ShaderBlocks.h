#pragma once
// Components that set one shader property of one renderer to an "enabled" or a "disabled" value, through the
// renderer's own overrides, so that the shared material stays as it is.
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderable;
struct Sprite;
}  // namespace Engine

namespace Dravik {

/// Toggles one property of a renderer between two values. Without a renderer the values are kept and nothing is
/// drawn differently; a value of the wrong kind given through `Value` throws.
class ShaderBlockProperty : public Engine::Component {
    DESCRIBED(ShaderBlockProperty, Engine::Component)

public:
    virtual std::any Value() const = 0;
    virtual void Value(const std::any& value) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    void Toggle(bool isActive);
};

/// The typed part: the renderer, the property and its two values. The overrides are made on first use and
/// assigned to the renderer again after every write, which is when the renderer takes them.
template <typename T>
class TypedShaderBlockProperty : public ShaderBlockProperty {
public:
    std::any Value() const override { return propertyValue; }
    void Value(const std::any& value) override { PropertyValue(std::any_cast<T>(value)); }
    void Activate() override { PropertyValue(enableValue); }
    void Deactivate() override { PropertyValue(disableValue); }
    /// Both values are shown to designers.
    virtual bool ShowDefaultValues() const { return true; }

    const T& PropertyValue() const { return propertyValue; }
    void PropertyValue(const T& value) {
        PropertyId();
        propertyValue = value;
        SetValue(value);
        Assign();
    }
    Engine::PropertyBlock& Block() {
        if (!block) {
            block.emplace();
            Assign();
        }
        return *block;
    }
    int PropertyId() {
        if (propertyId == -1) propertyId = Engine::PropertyBlock::PropertyToID(propertyName);
        return propertyId;
    }

    Engine::Ref<Engine::Renderable> meshRenderer;
    std::string propertyName;
    T enableValue{};
    T disableValue{};

protected:
    virtual void SetValue(const T& value) = 0;

private:
    void Assign();

    std::optional<Engine::PropertyBlock> block;
    int propertyId = -1;
    T propertyValue{};
};

class ShaderBlockColor : public TypedShaderBlockProperty<Engine::Color> {
    DESCRIBED(ShaderBlockColor, ShaderBlockProperty)

protected:
    void SetValue(const Engine::Color& value) override { Block().SetColor(PropertyId(), value); }
};

class ShaderBlockFloat : public TypedShaderBlockProperty<float> {
    DESCRIBED(ShaderBlockFloat, ShaderBlockProperty)

protected:
    void SetValue(const float& value) override { Block().SetFloat(PropertyId(), value); }
};

class ShaderBlockInt : public TypedShaderBlockProperty<int> {
    DESCRIBED(ShaderBlockInt, ShaderBlockProperty)

protected:
    void SetValue(const int& value) override { Block().SetInt(PropertyId(), value); }
};

/// A texture is named by one of the sprites packed into it; an absent value (an empty `Value`) takes the
/// override away.
class ShaderBlockTexture : public TypedShaderBlockProperty<Engine::SpriteHandle> {
    DESCRIBED(ShaderBlockTexture, ShaderBlockProperty)

public:
    using TypedShaderBlockProperty::Value;
    void Value(const std::any& value) override;

protected:
    void SetValue(const Engine::SpriteHandle& value) override;

private:
    // Keeps the atlas whose texture the renderer draws with.
    std::shared_ptr<const Engine::Sprite> held;
};

class ShaderBlockVector : public TypedShaderBlockProperty<Engine::Vec4> {
    DESCRIBED(ShaderBlockVector, ShaderBlockProperty)

protected:
    void SetValue(const Engine::Vec4& value) override { Block().SetVector(PropertyId(), value); }
};

}  // namespace Dravik
