#pragma once
// The bound view that shows an item in an item cell.
#include <string>

#include "gui/bindings/BindLabel.h"
#include "windows/items/ItemPrefabCustom.h"

namespace Dravik::BindingDataComponents {

/// Shows the bound item in its cell. Without a known item the cell shows no coins in the mode `nullMode`, or is
/// left as it is when `nullMode` is blank.
class BindItem : public BindLabel {
    DESCRIBED(BindItem, BindLabel)

protected:
    void Render() override;

private:
    Engine::Ref<ItemPrefabCustom> target;
    std::string nullMode;
};

}  // namespace Dravik::BindingDataComponents
