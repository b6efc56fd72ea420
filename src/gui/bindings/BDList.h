#pragma once
// An observable list held as a binding value.
#include <algorithm>
#include <memory>
#include <vector>

#include "gui/bindings/BindingValue.h"

namespace Dravik {

enum class CollectionChange { Add, Remove, Replace, Move, Reset };

/// A list that announces each add, remove, replace, move and clear after it happened.
template <typename T>
class ObservableList {
public:
    size_t Count() const { return items.size(); }
    const T& At(size_t index) const { return items.at(index); }
    const std::vector<T>& Items() const { return items; }

    void Add(T item) {
        items.push_back(std::move(item));
        OnCollectionChanged.Raise(CollectionChange::Add);
    }
    bool Remove(const T& item) {
        const auto found = std::find(items.begin(), items.end(), item);
        if (found == items.end()) return false;
        items.erase(found);
        OnCollectionChanged.Raise(CollectionChange::Remove);
        return true;
    }
    void Set(size_t index, T item) {
        items.at(index) = std::move(item);
        OnCollectionChanged.Raise(CollectionChange::Replace);
    }
    void Move(size_t from, size_t to) {
        T moved = std::move(items.at(from));
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(to, items.size())), std::move(moved));
        OnCollectionChanged.Raise(CollectionChange::Move);
    }
    void Clear() {
        items.clear();
        OnCollectionChanged.Raise(CollectionChange::Reset);
    }

    Engine::Event<CollectionChange> OnCollectionChanged;

private:
    std::vector<T> items;
};

/// The untyped face of every bound list: what a list view reads, element by element.
class IBDList {
public:
    virtual ~IBDList() = default;
    /// False when the list itself was replaced by none.
    virtual bool HasList() const = 0;
    virtual size_t Count() const = 0;
    virtual std::any At(size_t index) const = 0;
    virtual Engine::Event<CollectionChange>& Changes() = 0;
};

/// A binding value holding an observable list. Replacing the whole list through `Value` notifies; changes of
/// its elements are announced by the list itself.
template <typename T>
class BDList : public BindingDataType<std::shared_ptr<ObservableList<T>>>, public IBDList {
public:
    BDList() : BindingDataType<std::shared_ptr<ObservableList<T>>>(std::make_shared<ObservableList<T>>()) {}

    ObservableList<T>& List() const { return *this->value; }
    bool HasList() const override { return this->value != nullptr; }
    size_t Count() const override { return this->value ? this->value->Count() : 0; }
    std::any At(size_t index) const override { return this->value->At(index); }
    Engine::Event<CollectionChange>& Changes() override { return this->value->OnCollectionChanged; }

    /// Clears only a list that holds elements.
    void Clear() {
        if (Count() > 0) List().Clear();
    }
    void Add(T item) { List().Add(std::move(item)); }
    bool Remove(const T& item) { return List().Remove(item); }
    /// Always clears (one reset notification), then appends the elements one by one.
    template <typename Range>
    void Replace(const Range& elements) {
        List().Clear();
        for (const auto& element : elements) List().Add(element);
    }
};

}  // namespace Dravik
