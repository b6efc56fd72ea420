/*
 * Fills a dialog's row with views, one for each item or entity in the record, under an optional
 * message. Both parts clear their list first and then ask it for a view by position, counting from
 * 0 in the record's order. For items the kind of record decides between plain views and views that
 * can buy; entities are looked up by id in the current player.
 */
#include "windows/dialog/parts/UIDialogItems.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "player/Player.h"
#include "windows/items/BuyItemPrefab.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

namespace {
// An empty message switches the text's node off, and a later message switches it on again, which a
// reused view needs. A missing text is skipped.
void ShowMessage(Engine::Text* text, const std::string& message) {
    if (!text) return;
    text->GetNode().SetActive(!message.empty());
    text->SetText(message);
}
}  // namespace

DESCRIBE(UIDialogItems)

void UIDialogItems::Describe(Engine::Type<UIDialogItems>& type) {
    type.Field("Message", &UIDialogItems::Message);
    type.Field("Items", &UIDialogItems::Items).Required();
}

void UIDialogItems::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    const auto record = As<DialogParts::ItemList>(data);
    ShowMessage(Message.Get(), record->Message);
    Items->Clear();
    // Null for a plain list. The test is made once for the record, so a row does not mix plain and
    // buying views.
    const auto buy = std::dynamic_pointer_cast<DialogParts::ItemListBuy>(data);
    Player* player = Player::Current();
    // Null without a current player. The buying callbacks keep this reference past the end of
    // `Init`, so they fetch the node from it again when they run.
    Engine::Ref<Engine::Node> source(player ? &player->GetNode() : nullptr);
    for (size_t i = 0; i < record->Items.size(); ++i) {
        const Item& item = record->Items[i];
        const int position = static_cast<int>(i);
        if (!buy) {
            Items->GetItem<ItemPrefab>(position, true)->Init(&item, false, true, true);
            continue;
        }
        auto* entry = Items->GetItem<BuyItemPrefab>(position, true);
        Engine::Ref<BuyItemPrefab> bought(entry);
        // Once bought, the entry shows the item again, with nothing left to buy.
        entry->Init(
            &item,
            [bought, item, source] {
                if (bought) bought->Init(&item, std::function<void()>(), source.Get(), std::string());
            },
            source.Get(), buy->PaymentTag.tag);
    }
}

DESCRIBE(UIDialogEntities)

void UIDialogEntities::Describe(Engine::Type<UIDialogEntities>& type) {
    type.Field("Message", &UIDialogEntities::Message);
    type.Field("Items", &UIDialogEntities::Items).Required();
}

void UIDialogEntities::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    const auto record = As<DialogParts::EntitiesList>(data);
    ShowMessage(Message.Get(), record->Message);
    Items->Clear();
    PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current());
    int position = 0;
    for (const uint16_t id : record->EntitiesIDs) {
        EntityBase* entity = entities ? entities->GetEntityByID(id) : nullptr;
        // No player, an unknown id and an entity without data all end here. Views for the ids
        // before the bad one are already filled by then, while an empty id list passes even
        // without a player.
        if (!entity || !entity->EntityData())
            throw std::invalid_argument("the player has no entity " + std::to_string(id) + " to list");
        EntityData* definition = entity->EntityData();
        // A repeated id gets a view each time: ids 7, 7 fill positions 0 and 1.
        Items->GetItem<ItemPrefab>(position++, true)
            ->Init(definition, ExLocalization::Localize(definition->Name()), true, true);
    }
}

}  // namespace Dravik
