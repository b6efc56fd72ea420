#pragma once
// A component that accepts a whole data object, as list views and item cells hand them out.
#include <any>

namespace Dravik {

/// A view model: setting the data context redraws the component from it.
class IBindableViewModel {
public:
    virtual ~IBindableViewModel() = default;
    virtual std::any DataContext() const = 0;
    virtual void DataContext(const std::any& data) = 0;
};

}  // namespace Dravik
