#pragma once
// An item as one icon of a dialog: its picture, kept loaded while the dialog holds it, and its label.
#include <memory>
#include <string>

#include "core/interfaces/QueryInterfaces.h"
#include "engine/render/sprites/Sprite.h"
#include "items/values/Item.h"

namespace Dravik {

/// A gift dialog's icon for an item (the offer wall's gems, an install reward).
class LabeledItemIcon final : public Item, public ILabeledIcon {
public:
    explicit LabeledItemIcon(const Item& item) : Item(item), sprite(item.Icon().Load()) {}
    const Engine::Sprite* Icon() const override { return sprite.get(); }
    std::string Label() const override { return Item::Label(); }

private:
    std::shared_ptr<const Engine::Sprite> sprite;
};

}  // namespace Dravik
