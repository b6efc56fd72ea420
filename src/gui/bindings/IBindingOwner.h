#pragma once
// What a window, list item or item view implements to publish its binding values by name.
#include <string_view>

#include "gui/bindings/BindingValue.h"

namespace Dravik {

/// A component that publishes binding values; each name is one step of a view's path.
class IBindingOwner {
public:
    virtual ~IBindingOwner() = default;
    /// The binding value published under `name`, or null.
    virtual IBindingDataType* FindBinding(std::string_view name) = 0;
};

}  // namespace Dravik
