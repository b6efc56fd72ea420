#pragma once
// A list entry that shows one item through views bound below "Item".
#include <memory>

#include "gui/bindings/BDItem.h"
#include "gui/bindings/IBindableViewModel.h"
#include "gui/bindings/IBindingOwner.h"
#include "gui/lists/GUIItem.h"

namespace Dravik {

/// The view model of an item cell: handed an item (by a bound list or in code), it sets its `Item` record, and the
/// views bound to "Item/Icon", "Item/Count" and the like redraw. Data of another kind counts as no item.
class BDItemPrefab : public GUIItem, public IBindableViewModel, public IBindingOwner {
    DESCRIBED(BDItemPrefab, GUIItem)

public:
    using GUIItem::Init;
    void Init(std::shared_ptr<IItem> item);
    std::any DataContext() const override { return dataContext; }
    /// Takes a shared item or an item value; anything else is no item.
    void DataContext(const std::any& data) override;
    IBindingDataType* FindBinding(std::string_view name) override;
    BindingDataComponents::BDItem& Item() { return item; }

private:
    BindingDataComponents::BDItem item;
    std::shared_ptr<IItem> dataContext;
};

}  // namespace Dravik
