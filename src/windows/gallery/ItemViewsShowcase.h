#pragma once
// The gallery's section of item views, hints and the floating message.
#include "engine/scene/Component.h"
#include "windows/items/BadgeItemPrefab.h"
#include "windows/items/BuyItemPrefab.h"
#include "windows/items/ClickableItemPrefab.h"
#include "windows/items/ItemPrefab.h"
#include "windows/items/ItemPrefabCustom.h"
#include "windows/items/MarkedItemPrefab.h"

namespace Dravik {

/// Fills one view of each kind with the player's items once the player has loaded, and shows the floating
/// message with a few items on request. Views it is not given stay as they are.
class ItemViewsShowcase : public Engine::Component {
    DESCRIBED(ItemViewsShowcase, Engine::Component)

public:
    void Fill();
    void ShowToast();

protected:
    void OnStart() override;

private:
    Engine::Routine FillWhenLoaded();

    Engine::Ref<ItemPrefab> plain;
    Engine::Ref<MarkedItemPrefab> marked;
    Engine::Ref<BuyItemPrefab> buy;
    Engine::Ref<ClickableItemPrefab> clickable;
    Engine::Ref<ItemPrefabCustom> custom;
    Engine::Ref<BadgeItemPrefab> badge;
};

}  // namespace Dravik
