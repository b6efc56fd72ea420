#pragma once
// An item as a binding value, with its icon, name, count and sufficiency as binding values of their own.
#include <memory>

#include "gui/bindings/BindingKinds.h"
#include "items/values/IItem.h"

namespace Dravik::BindingDataComponents {

/// Holds an item and publishes "Icon", "Name", "Count" and "IsEnought" below it. A set notifies the record's own
/// subscribers first, while the sub-values still describe the previous item, then updates them; an absent item
/// or one without a table entry gives no icon and the name "NULL (id)". Its truth face tells whether it holds a
/// known item of a positive count.
class BDItem : public BindingDataType<std::shared_ptr<IItem>> {
public:
    /// A new item of id -1 and count 1; the sub-values stay empty until the first set.
    BDItem();
    explicit BDItem(std::shared_ptr<IItem> item) : BindingDataType(std::move(item)) {}

    void Set(std::shared_ptr<IItem> newValue) override;
    IBindingDataType* Find(std::string_view name) override;

    BDSprite& Icon() { return icon; }
    BDString& Name() { return name; }
    BDNumber& Count() { return count; }
    BDBool& IsEnought() { return isEnought; }

protected:
    bool ReadFace(bool& out) const override;

private:
    BDSprite icon;
    BDString name;
    BDNumber count;
    BDBool isEnought;
};

}  // namespace Dravik::BindingDataComponents
