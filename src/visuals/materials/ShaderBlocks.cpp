/*
 * Turns an on/off choice into a shader override on one renderer. Toggle picks Activate or
 * Deactivate, which pass one of the two values to PropertyValue; that stores it, has SetValue
 * write it into the block and ends in Assign, which hands the block to the renderer. For textures,
 * a sprite handle is loaded on the way.
 */
#include "visuals/materials/ShaderBlocks.h"

#include "base/Describe.h"
#include "engine/render/Renderable.h"
#include "engine/render/sprites/Sprite.h"

namespace Dravik {

DESCRIBE(ShaderBlockProperty)
DESCRIBE(ShaderBlockColor)
DESCRIBE(ShaderBlockFloat)
DESCRIBE(ShaderBlockInt)
DESCRIBE(ShaderBlockTexture)
DESCRIBE(ShaderBlockVector)

namespace {

template <typename Kind>
void DescribeBlock(Engine::Type<Kind>& type) {
    type.Field("meshRenderer", &Kind::meshRenderer);
    type.Field("propertyName", &Kind::propertyName);
    type.Field("enableValue", &Kind::enableValue);
    type.Field("disableValue", &Kind::disableValue);
    type.Method("Activate", static_cast<void (Kind::*)()>(&Kind::Activate));
    type.Method("Deactivate", static_cast<void (Kind::*)()>(&Kind::Deactivate));
    type.Method("Toggle", static_cast<void (Kind::*)(bool)>(&Kind::Toggle));
}

}  // namespace

void ShaderBlockProperty::Describe(Engine::Type<ShaderBlockProperty>&) {}
void ShaderBlockColor::Describe(Engine::Type<ShaderBlockColor>& type) { DescribeBlock(type); }
void ShaderBlockFloat::Describe(Engine::Type<ShaderBlockFloat>& type) { DescribeBlock(type); }
void ShaderBlockInt::Describe(Engine::Type<ShaderBlockInt>& type) { DescribeBlock(type); }
void ShaderBlockTexture::Describe(Engine::Type<ShaderBlockTexture>& type) { DescribeBlock(type); }
void ShaderBlockVector::Describe(Engine::Type<ShaderBlockVector>& type) { DescribeBlock(type); }

void ShaderBlockProperty::Toggle(bool isActive) {
    if (isActive)
        Activate();
    else
        Deactivate();
}

// The block is dereferenced unchecked, so it must exist by now: Block creates it before its own
// Assign, and the SetValue overrides go through Block before PropertyValue gets here.
template <typename T>
void TypedShaderBlockProperty<T>::Assign() {
    if (Engine::Renderable* renderer = meshRenderer.Get()) renderer->SetPropertyBlock(*block);
}

// Assign's body is visible only in this source file, so a new value type needs its own line here
// or it fails to link.
template class TypedShaderBlockProperty<Engine::Color>;
template class TypedShaderBlockProperty<float>;
template class TypedShaderBlockProperty<int>;
template class TypedShaderBlockProperty<Engine::SpriteHandle>;
template class TypedShaderBlockProperty<Engine::Vec4>;

void ShaderBlockTexture::Value(const std::any& value) {
    // any_cast throws on an empty any, so that case becomes a default handle first.
    PropertyValue(value.has_value() ? std::any_cast<Engine::SpriteHandle>(value) : Engine::SpriteHandle());
}

void ShaderBlockTexture::SetValue(const Engine::SpriteHandle& value) {
    held = value.Empty() ? nullptr : value.Load();
    Block().SetTexture(PropertyId(), held ? held->Texture() : nullptr);
}

}  // namespace Dravik
