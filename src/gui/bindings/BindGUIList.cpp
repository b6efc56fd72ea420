/*
 * Keeps a list widget in step with a bound list through two subscriptions: the base class reports
 * a replaced value, the list itself reports changed contents, and both end in Render. Render
 * rebuilds the entries from scratch and moves the second subscription to the list found then.
 * Disabling drops both.
 */
#include "gui/bindings/BindGUIList.h"

#include "base/Describe.h"
#include "gui/bindings/IBindableViewModel.h"

namespace Dravik::BindingDataComponents {

DESCRIBE(BindGUIList)

void BindGUIList::Describe(Engine::Type<BindGUIList>& type) { type.Field("target", &BindGUIList::target); }

void BindGUIList::OnEnable() {
    BindLabel::OnEnable();
    Track(dynamic_cast<IBDList*>(BindedObject()));
}

void BindGUIList::OnDisable() {
    BindLabel::OnDisable();
    Track(nullptr);
}

void BindGUIList::TrackChanges(CollectionChange) {
    try {
        Render();
    } catch (const std::exception& failure) {
        Engine::Log::Error("[BindGUIList: " + GetNode().Name() + "] " + failure.what());
    }
}

void BindGUIList::Track(IBDList* list) {
    // Dropped and taken again even for the same list, so that it is never tracked twice.
    if (tracked && trackedOwner) tracked->Changes().Remove(this, &BindGUIList::TrackChanges);
    tracked = list && list->HasList() ? list : nullptr;
    // Held beside the raw list pointer so that, once the owner is gone, the list is not touched
    // even to unsubscribe.
    trackedOwner = tracked ? owner : Engine::Ref<Engine::Component>();
    if (tracked) tracked->Changes().Add(this, &BindGUIList::TrackChanges);
}

void BindGUIList::Render() {
    IBindingDataType* bound = BindedObject();
    auto* list = dynamic_cast<IBDList*>(bound);
    // A draw while disabled must not subscribe again after OnDisable.
    if (IsActiveAndEnabled()) Track(list);
    GUIList& entries = *target;
    // Cleared before the checks, so an unbound or wrong value leaves an empty list.
    entries.Clear();
    if (!bound) return;
    if (!list) throw InvalidCast("the value at " + key + " is not a list");
    for (size_t i = 0; i < list->Count(); ++i) {
        GUIItem* item = entries.GetItem(static_cast<int>(std::min<size_t>(i, INT32_MAX)), true);
        if (auto* model = item ? dynamic_cast<IBindableViewModel*>(item) : nullptr) model->DataContext(list->At(i));
    }
}

}  // namespace Dravik::BindingDataComponents
