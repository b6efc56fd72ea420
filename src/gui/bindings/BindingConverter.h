#pragma once
// Converters that translate a binding value into the kind a view draws.
#include <any>
#include <map>
#include <memory>
#include <typeindex>

#include "base/Object.h"
#include "base/Type.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "gui/bindings/BindingValue.h"

namespace Dravik {

/// Turns a binding value (null when unbound) into a value of the requested type. A result that is not of that
/// type is an `InvalidCast` of the view that asked.
class BindingConverter : public Engine::Object {
    DESCRIBED(BindingConverter, Engine::Object)

public:
    virtual bool CanConvertFrom(std::type_index) const { return true; }
    virtual bool CanConvertTo(std::type_index) const { return true; }
    virtual std::any Convert(const IBindingDataType* value, std::type_index to) const = 0;
    /// One shared converter per class, made on the first request.
    static std::shared_ptr<BindingConverter> GetDefault(const Engine::TypeInfo& type);
};

/// Reads through a typed face, else casts the untyped value, else writes it as text; else the type's default.
class BindingCastConverter : public BindingConverter {
    DESCRIBED(BindingCastConverter, BindingConverter)

public:
    std::any Convert(const IBindingDataType* value, std::type_index to) const override;
};

/// A sprite, or the converter's own `sprite` when there is none.
class BindingDefaultSprite : public BindingConverter {
    DESCRIBED(BindingDefaultSprite, BindingConverter)

public:
    bool CanConvertFrom(std::type_index type) const override { return type == typeid(Engine::SpriteHandle); }
    bool CanConvertTo(std::type_index type) const override { return type == typeid(Engine::SpriteHandle); }
    std::any Convert(const IBindingDataType* value, std::type_index to) const override;

private:
    Engine::SpriteHandle sprite;
};

/// Whether the value "is defined" (true, a number of at least one half, a text with more than blanks, any
/// object), as a truth value or as 1 or 0.
class BindingDefinedConverter : public BindingConverter {
    DESCRIBED(BindingDefinedConverter, BindingConverter)

public:
    bool CanConvertTo(std::type_index type) const override;
    std::any Convert(const IBindingDataType* value, std::type_index to) const override;
    static bool IsDefined(const IBindingDataType* value);
};

}  // namespace Dravik
