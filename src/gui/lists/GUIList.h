#pragma once
// The list widget behind every repeated row of entries.
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "gui/lists/GUIItem.h"

namespace Dravik {

/// Owns an entry template and the entries made from it, and never destroys one: hiding deinitialises and
/// deactivates entries, and asking for an entry shows an existing one before it makes a new one. A template whose
/// root has no `GUIItem` cannot make entries (`std::runtime_error`); a negative position is `std::out_of_range`.
class GUIList : public Engine::Component {
    DESCRIBED(GUIList, Engine::Component)

public:
    using Condition = std::function<bool(const GUIItem&)>;

    /// The entry at that position, shown or hidden; null outside the list.
    GUIItem* operator[](int position) const;
    /// The number of shown entries.
    int Count() const;
    /// That entry, shown; past the end one new entry is made when `createIfNotExists`. Its index becomes `position`.
    GUIItem* GetItem(int position, bool createIfNotExists);
    /// The first entry that passes the test (without one: the first hidden entry), shown; its index becomes 0.
    GUIItem* GetItem(const Condition& condition, bool createIfNotExists);
    GUIItem* getElement(int position) { return GetItem(position, true); }
    template <typename T>
    T* GetItem(int position, bool createIfNotExists) {
        return As<T>(GetItem(position, createIfNotExists));
    }
    /// Keeps the first `amount` entries shown, hides the rest; with `addLacking` makes entries up to `amount`.
    void Clear(int amount = 0, bool addLacking = false);
    void ClearNulls();
    GUIItem* AddItemObject();
    /// The entries that are shown or still initialised, in list order.
    std::vector<GUIItem*> Items() const;
    size_t EntryCount() const { return entries.size(); }

    Engine::Event<GUIItem&> OnAddItem;

protected:
    void OnCreate() override { Clear(); }
    void OnDestroy() override { Clear(); }

private:
    template <typename T>
    static T* As(GUIItem* item) {
        if (!item) return nullptr;
        if (T* typed = dynamic_cast<T*>(item)) return typed;
        throw std::runtime_error("list entry " + item->GetNode().Name() + " is no " + T::StaticType().Name());
    }
    GUIItem* Show(GUIItem& item, int position);

    Engine::Ref<Engine::Node> prefab;
    std::vector<Engine::Ref<GUIItem>> entries;
    Engine::Ref<Engine::Node> grid;
};

}  // namespace Dravik
