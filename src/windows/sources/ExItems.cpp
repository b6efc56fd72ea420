/*
 * Finds the places where an item can be got and leads the player to one. GetProducers gathers
 * places from the marks and the producing entities, and turns to labels and order givers only if
 * those gave none. ShowProducerDefault shows the nearest place, or else tries the shop, a search
 * with all flags, a board and at last a "notFound" message; the first step that has something to
 * show ends the search.
 */
#include "windows/sources/ExItems.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/interfaces/ClickInterfaces.h"
#include "core/queue/Delay.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/custom/CustomComponentsController.h"
#include "entities/production/ComponentJobQueue.h"
#include "entities/shop/ComponentShop.h"
#include "gui/GUIManager.h"
#include "gui/requests/GUIController.h"
#include "items/definitions/ItemData.h"
#include "items/values/IItem.h"
#include "town/ExShow.h"
#include "town/GameCamera.h"
#include "windows/soaring/SoaringText.h"
#include "windows/sources/CCProducerLabel.h"
#include "windows/sources/ShowMeSettings.h"

namespace Dravik {

// Each kind is one bit, and Everything is the sum of the others: 1 + 2 + 4 + 16 + 32 + 64 = 119. A
// new kind has to be added to that sum too, or searches for Everything would miss it.
DESCRIBE_ENUM(ProducerType, {"Entity", 1}, {"Clicker", 2}, {"SpawnZone", 4}, {"EntitiesWithTasks", 16},
              {"Achievement", 32}, {"Clearable", 64}, {"Everything", 119})

namespace {

// An entity counts as a place only while its map object can be tapped.
bool IsClickableNow(const EntityBase& entity) {
    // The first clickable component decides, even if a later one would answer differently; an
    // entity without one does not count.
    for (const auto& data : entity.GetData())
        if (const auto* clickable = dynamic_cast<const IIsClickable*>(data.get())) return clickable->IsClickable();
    return false;
}

ExItems::Producer Place(const EntityBase& entity, ProducerType type, const EntityData* kind) {
    return {Engine::Ref<Engine::Node>(entity.ViewObject()), type, kind ? kind->Icon() : Engine::SpriteHandle()};
}

void ShowNearest(const std::vector<ExItems::Producer>& producers) {
    std::vector<Engine::Ref<Engine::Node>> objects;
    objects.reserve(producers.size());
    for (const ExItems::Producer& producer : producers) objects.push_back(producer.Object);
    if (Engine::Node* nearest = GameCamera::FindNearest(objects))
        ExShow::ShowObject(GameCamera::Instance(), nearest, nullptr, true, Engine::Vec3(0), true);
}

bool HasShopPack(const EntityData* kind) {
    const auto* shop = kind ? kind->GetData<ComponentShopData>() : nullptr;
    return shop && !shop->shopPacks.empty();
}

void CloseWindowsThen(Delay::Action action) {
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseAllWindows(false);
    // The action goes through Delay after the closing call, so callers capture their pointers by
    // value and not by reference.
    Delay::Call(std::move(action));
}

}  // namespace

std::vector<EntityData*> ExItems::GetProducerTypes(const ItemData* item) {
    const ComponentJobQueue* queues = ComponentJobQueue::Instance();
    if (!item || !queues) return {};
    return queues->GetProducers(item->ID());
}

std::vector<EntityData*> ExItems::GetProducerTypes(const IItem* item) {
    return GetProducerTypes(item ? item->Data() : nullptr);
}

std::vector<ExItems::Producer> ExItems::GetProducers(const IItem* item, ProducerType flags) {
    return GetProducers(item ? item->Data() : nullptr, flags);
}

std::vector<ExItems::Producer> ExItems::GetProducers(const ItemData* item, ProducerType flags) {
    std::vector<Producer> found;
    const PlayerEntities* registry = PlayerEntities::Current();
    if (!item || !registry) return found;

    // Places found through a mark carry the mark's own type, not the flags asked for.
    for (const ShowMeSettings::EntityMark& mark : ShowMeSettings::GetMarks(item)) {
        if (!SharesFlag(mark.Mark, flags)) continue;
        const EntityData* kind = mark.Target();
        if (!kind) continue;
        for (const EntityBase* entity : registry->GetEntities(kind))
            if (entity && IsClickableNow(*entity)) found.push_back(Place(*entity, mark.Mark, kind));
    }

    if (SharesFlag(flags, ProducerType::Entity)) {
        const std::vector<EntityData*> kinds = GetProducerTypes(item);
        // An entity already found through a mark can be added a second time here; repeats do not
        // change which place is nearest.
        for (const EntityBase* entity : registry->GetEntities()) {
            if (!entity || std::find(kinds.begin(), kinds.end(), entity->EntityData()) == kinds.end()) continue;
            // Without a view object there is no node for the camera to go to.
            if (IsClickableNow(*entity) && entity->ViewObject())
                found.push_back(Place(*entity, ProducerType::Entity, entity->EntityData()));
        }
    }
    // Labels and order givers are a second choice, used only when marks and producing kinds gave
    // no place.
    if (!found.empty()) return found;

    // Labels are matched whatever the flags and without the tap test, and their places are
    // reported as Everything.
    for (const EntityBase* entity : registry->GetEntities()) {
        const auto* label = entity ? CustomComponentsController::GetCustomComponent<CCProducerLabel>(*entity) : nullptr;
        if (label && label->Lists(item))
            found.push_back(Place(*entity, ProducerType::Everything, entity->EntityData()));
    }

    // OrderGivers is a callback that may be unset. A search for Entity alone (1) skips this step,
    // while Everything (119) contains the 16 and takes it.
    if (SharesFlag(flags, ProducerType::EntitiesWithTasks) && OrderGivers) {
        for (const EntityBase* entity : OrderGivers(*item))
            if (entity) found.push_back(Place(*entity, ProducerType::EntitiesWithTasks, entity->EntityData()));
    }
    return found;
}

void ExItems::ShowProducerDefault(const IItem* item, ProducerType flags) {
    if (item && item->Data()) ShowProducerDefault(item->Data(), flags);
}

void ExItems::ShowProducerDefault(const ItemData* item, ProducerType flags) {
    if (!item) return;
    if (const std::vector<Producer> producers = GetProducers(item, flags); !producers.empty()) {
        ShowNearest(producers);
        return;
    }
    // With no place on the map, the first mark that shares a flag opens the shop at its target,
    // and later marks are not tried.
    for (const ShowMeSettings::EntityMark& mark : ShowMeSettings::GetMarks(item)) {
        if (!SharesFlag(mark.Mark, flags)) continue;
        GUIController::ShowShop(std::any(mark.Target()));
        return;
    }
    for (EntityData* kind : GetProducerTypes(item)) {
        if (!HasShopPack(kind)) continue;
        // std::any keeps the exact type, so the receiver has to ask for EntityData*, not const
        // EntityData*.
        GUIController::ShowShop(std::any(kind));
        return;
    }
    // Helps only a narrower search: flags of 1 now also reach marks of other types and entities
    // with tasks, while flags of Everything repeat the first search.
    if (const std::vector<Producer> anywhere = GetProducers(item, ProducerType::Everything); !anywhere.empty()) {
        ShowNearest(anywhere);
        return;
    }
    // BoardShowing may be unset or return null, and both lead on to the message.
    if (Engine::Node* board = BoardShowing ? BoardShowing(*item) : nullptr) {
        ExShow::ShowObject(GameCamera::Instance(), board, nullptr, true, Engine::Vec3(0), true);
        return;
    }
    if (SoaringText* toast = SoaringText::Instance()) toast->InitTag("notFound");
}

// An entry that is neither an item nor an entity kind, or is null, does nothing and leaves the
// windows open.
void ExItems::ShowProducerDefault(DatabaseEntry* entry) {
    if (auto* item = dynamic_cast<ItemData*>(entry)) {
        CloseWindowsThen([item] { ShowProducerDefault(item, ProducerType::Everything); });
    } else if (auto* kind = dynamic_cast<EntityData*>(entry)) {
        CloseWindowsThen([kind] { ExShow::ShowObject(GameCamera::Instance(), kind, kind); });
    }
}

}  // namespace Dravik
