#pragma once
// A component that accepts a whole data object, as list views and item cells hand them out.
#include <any>

namespace Dravik {

/// Marks a component as a view model.
class IViewModel {
public:
    virtual ~IViewModel() = default;
};

/// A view model: setting the data context redraws the component from it.
class IBindableViewModel : public IViewModel {
public:
    virtual std::any DataContext() const = 0;
    virtual void DataContext(const std::any& data) = 0;
};

/// The typed face of a view model of T.
template <typename T>
class IBindableViewModelOf : public IBindableViewModel {
public:
    virtual const T& TypedDataContext() const = 0;
    virtual void TypedDataContext(T data) = 0;
};

}  // namespace Dravik
