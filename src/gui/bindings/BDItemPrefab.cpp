/*
 * Turns the loosely typed data of a list cell into an item and puts it into the bound record, from
 * which the views update.
 */
#include "gui/bindings/BDItemPrefab.h"

#include "base/Describe.h"
#include "items/values/Item.h"

namespace Dravik {

DESCRIBE(BDItemPrefab)

void BDItemPrefab::Describe(Engine::Type<BDItemPrefab>&) {}

void BDItemPrefab::Init(std::shared_ptr<IItem> shown) {
    GUIItem::Init();
    item.Set(std::move(shown));
}

void BDItemPrefab::DataContext(const std::any& data) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. It needs the
    // exact type, so a shared pointer to the concrete Item is not matched and counts as no item.
    if (const auto* shared = std::any_cast<std::shared_ptr<IItem>>(&data)) {
        dataContext = *shared;
    } else if (const auto* plain = std::any_cast<Dravik::Item>(&data)) {
        dataContext = std::make_shared<Dravik::Item>(*plain);
    } else {
        dataContext = nullptr;
    }
    // Runs for a null item too, so a reused cell does not keep showing its previous one.
    Init(dataContext);
}

IBindingDataType* BDItemPrefab::FindBinding(std::string_view name) { return name == "Item" ? &item : nullptr; }

}  // namespace Dravik
