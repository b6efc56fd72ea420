#pragma once
// The base of the views bound to a value that an owner component publishes.
#include <string>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "gui/bindings/BindingConverter.h"
#include "gui/bindings/IBindingOwner.h"

namespace Dravik {

/// Finds the binding value at `key` ("Timer", "Item/Count") on `owner` when enabled, draws it, and redraws on every
/// change until disabled. Without owner or key it warns and draws nothing; a path that does not resolve draws
/// the default and is looked up again at the next read. A failure while drawing is logged; the view stays bound.
class BindLabel : public Engine::Component {
    DESCRIBED(BindLabel, Engine::Component)

public:
    /// The value at the path, resolving and subscribing on first use; null when the path leads nowhere.
    IBindingDataType* BindedObject();
    bool GotValue() { return BindedObject() != nullptr; }
    /// The bound value as the kind a view expects; null when it is of another kind or unbound.
    template <typename TBinding>
    TBinding* StrongBindedObject() {
        return dynamic_cast<TBinding*>(BindedObject());
    }
    const std::shared_ptr<BindingConverter>& Converter() const { return converter; }
    const std::string& Key() const { return key; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Render() {}

    /// The bound value read as T: its own type or a typed face; T's default when unbound. A value of another
    /// kind is an `InvalidCast`, caught by the change handler.
    template <typename T>
    T Read() {
        IBindingDataType* bound = BindedObject();
        T result{};
        if (converter) {
            const std::any converted = converter->Convert(bound, typeid(T));
            if (const T* typed = std::any_cast<T>(&converted)) return *typed;
            throw InvalidCast(std::string("the converter of ") + GetNode().Name() + " gave another kind");
        }
        if (!bound) return result;
        if (bound->Read(result)) return result;
        throw InvalidCast("the value at " + key + " cannot be drawn by " + GetType().Name());
    }

    Engine::Ref<Engine::Component> owner;
    std::string key;
    std::shared_ptr<BindingConverter> converter;

private:
    void Changed();
    void Store(IBindingDataType* value);

    IBindingDataType* bindedObject = nullptr;
    Engine::Ref<Engine::Component> resolvedOwner;
};

}  // namespace Dravik
