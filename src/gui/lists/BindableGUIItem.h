#pragma once
// The base of list entries that draw themselves from one data object.
#include <any>
#include <string>

#include "gui/bindings/BindingValue.h"
#include "gui/bindings/IBindableViewModel.h"
#include "gui/lists/GUIItem.h"

namespace Dravik {

/// A list entry whose data context is a T: handing it data (typed, or untyped from a bound list) stores it, runs
/// the entry's `Init` and then `ApplyData`, which each entry supplies. Untyped data of another type is an
/// `InvalidCast`.
template <typename T>
class BindableGUIItem : public GUIItem, public IBindableViewModelOf<T> {
public:
    using GUIItem::Init;
    void Init(T data) {
        dataContext = std::move(data);
        GUIItem::Init();
        ApplyData(dataContext);
    }
    const T& TypedDataContext() const override { return dataContext; }
    void TypedDataContext(T data) override { Init(std::move(data)); }
    std::any DataContext() const override { return dataContext; }
    void DataContext(const std::any& data) override {
        const T* typed = std::any_cast<T>(&data);
        if (!typed) throw InvalidCast(std::string("a list entry was handed another type than ") + typeid(T).name());
        TypedDataContext(*typed);
    }

protected:
    virtual void ApplyData(const T& data) = 0;

    T dataContext{};
};

}  // namespace Dravik
