#pragma once
// The bound view that fills a list with one entry per element of a bound list.
#include "gui/bindings/BDList.h"
#include "gui/bindings/BindLabel.h"
#include "gui/lists/GUIList.h"

namespace Dravik::BindingDataComponents {

/// Refills its `GUIList` from the bound list on every change of it, reusing the list's entries; each entry that
/// is a view model gets its element as data. A bound value that is not a list is logged by the change handler.
class BindGUIList : public BindLabel {
    DESCRIBED(BindGUIList, BindLabel)

public:
    void TrackChanges(CollectionChange change);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Render() override;

private:
    void Track(IBDList* list);

    Engine::Ref<GUIList> target;
    IBDList* tracked = nullptr;
    Engine::Ref<Engine::Component> trackedOwner;
};

}  // namespace Dravik::BindingDataComponents
