/*
 * Keeps reusable entries made from one template, where hidden entries stay in `entries` to be
 * shown again. `GetItem` finds an entry and passes it through `Show`, or has `AddItemObject`
 * append a new one, while `Clear` hides what lies beyond a given amount. Creation also runs
 * `Clear`, so entries placed in content start hidden. References in `entries` may be null, so they
 * are tested before use.
 */
#include "gui/lists/GUIList.h"

#include <algorithm>
#include <stdexcept>

#include "base/Describe.h"
#include "engine/scene/World.h"

namespace Dravik {

DESCRIBE(GUIList)

void GUIList::Describe(Engine::Type<GUIList>& type) {
    type.Field("prefab", &GUIList::prefab);
    type.Field("entries", &GUIList::entries);
    type.Field("grid", &GUIList::grid);
}

GUIItem* GUIList::operator[](int position) const {
    if (position < 0 || static_cast<size_t>(position) >= entries.size()) return nullptr;
    return entries[static_cast<size_t>(position)].Get();
}

int GUIList::Count() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Engine::Ref<GUIItem>& item) {
        return item && item->GetNode().ActiveSelf();
    }));
}

GUIItem* GUIList::Show(GUIItem& item, int position) {
    item.GetNode().SetActive(true);
    item.Index(position);
    return &item;
}

GUIItem* GUIList::GetItem(int position, bool createIfNotExists) {
    if (position < 0) throw std::out_of_range("a list position cannot be negative");
    if (static_cast<size_t>(position) < entries.size()) {
        GUIItem* item = entries[static_cast<size_t>(position)].Get();
        return item ? Show(*item, position) : nullptr;
    }
    if (!createIfNotExists) return nullptr;
    // The new entry goes to the end however far `position` lies: with 3 entries, asking for 7
    // makes the fourth entry and gives it index 7.
    GUIItem* made = AddItemObject();
    return made ? Show(*made, position) : nullptr;
}

GUIItem* GUIList::GetItem(const Condition& condition, bool createIfNotExists) {
    for (const Engine::Ref<GUIItem>& entry : entries) {
        GUIItem* item = entry.Get();
        if (!item) continue;
        if (condition ? condition(*item) : !item->GetNode().ActiveSelf()) return Show(*item, 0);
    }
    if (!createIfNotExists) return nullptr;
    GUIItem* made = AddItemObject();
    return made ? Show(*made, 0) : nullptr;
}

void GUIList::Clear(int amount, bool addLacking) {
    // A negative amount counts as 0; with 5 entries and an amount of 2, two are activated and
    // three deinitialised and hidden.
    const size_t kept = std::min(entries.size(), static_cast<size_t>(std::max(amount, 0)));
    for (size_t i = 0; i < kept; ++i)
        if (GUIItem* item = entries[i].Get()) item->GetNode().SetActive(true);
    for (size_t i = kept; i < entries.size(); ++i) {
        if (GUIItem* item = entries[i].Get()) {
            item->Deinit();
            item->GetNode().SetActive(false);
        }
    }
    // Without a template `AddItemObject` returns null, which ends a loop that could otherwise
    // never reach `amount`.
    if (addLacking)
        while (entries.size() < static_cast<size_t>(std::max(amount, 0)) && AddItemObject()) {
        }
}

void GUIList::ClearNulls() {
    // Later entries move down to close the gaps, while the index each one holds is left as it was.
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const Engine::Ref<GUIItem>& item) { return !item; }),
        entries.end());
}

GUIItem* GUIList::AddItemObject() {
    const Engine::Node* original = prefab.Get();
    if (!original) return nullptr;
    Engine::Node* parent = grid ? grid.Get() : &GetNode();
    Engine::Node* copy = Engine::World::Main().Instantiate(*original, parent);
    copy->SetLocalScale({1, 1, 1});
    copy->SetLocalPosition({0, 0, 0});
    auto* item = copy->GetComponent<GUIItem>();
    if (!item) {
        copy->Destroy();
        throw std::runtime_error("the entry template of " + GetNode().Name() + " has no GUIItem");
    }
    copy->SetActive(true);
    entries.emplace_back(item);
    // The entry is already in the list when handlers run, but `GetItem` sets its index only
    // afterwards.
    OnAddItem.Raise(*item);
    return item;
}

std::vector<GUIItem*> GUIList::Items() const {
    std::vector<GUIItem*> shown;
    for (const Engine::Ref<GUIItem>& entry : entries)
        if (GUIItem* item = entry.Get(); item && (item->GetNode().ActiveSelf() || item->IsInitialized()))
            shown.push_back(item);
    return shown;
}

}  // namespace Dravik
