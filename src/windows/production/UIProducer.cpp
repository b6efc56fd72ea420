/*
 * Runs the window of a producing building around the job queue of its current entity. Opening
 * subscribes to drags, language changes and that queue, and the queue's events rebuild the views
 * through Refresh. A finished drag passes through RecipeDropped, which checks where the pointer
 * is, and StartRecipe, which checks the conditions, queues the job and takes the components. The
 * status line is kept as a key and an argument apart from the lists, so Refresh leaves it alone.
 */
#include "windows/production/UIProducer.h"

#include <vector>

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/LanguageReciever.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityData.h"
#include "entities/production/ComponentJobQueue.h"
#include "gui/lists/GUIList.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemData.h"
#include "player/Player.h"
#include "town/GameCamera.h"
#include "town/map/LayersManager.h"
#include "town/objects/ComponentMapObject.h"
#include "town/objects/MapObject.h"
#include "windows/items/DragItemPrefab.h"

namespace Dravik {

DESCRIBE(UIProducer)

void UIProducer::Describe(Engine::Type<UIProducer>& type) {
    type.Field("title", &UIProducer::title);
    type.Field("status", &UIProducer::status);
    type.Field("recipes", &UIProducer::recipes);
    type.Field("queue", &UIProducer::queue);
    type.Field("collectButton", &UIProducer::collectButton);
    type.Field("collectCount", &UIProducer::collectCount);
    type.Method("Collect", &UIProducer::Collect);
}

ComponentJobQueueData* UIProducer::Queue() const {
    EntityBase* entity = CurrentEntity();
    return entity ? entity->GetData<ComponentJobQueueData>() : nullptr;
}

// An entity without a job queue is refused before the base class sees it, so the window does not
// open with nothing to show.
bool UIProducer::Open(EntityBase* entity) {
    if (!entity || !entity->GetData<ComponentJobQueueData>()) return false;
    return EntityWindowBase::Open(entity);
}

void UIProducer::OnOpen() {
    EntityWindowBase::OnOpen();
    // Opening may happen again without a close in between, for another building; dropping the old
    // handlers first keeps one event from refreshing twice.
    Unsubscribe();
    DragItemPrefab::OnAfterDragEnd.Add(this, &UIProducer::RecipeDropped);
    LanguageReciever::OnLanguageChanged.Add(this, &UIProducer::LanguageChanged);
    if (ComponentJobQueueData* jobs = Queue()) {
        // Remembers the queue that was subscribed to, because by the time of Unsubscribe the
        // current entity may be a different one.
        followed = Engine::Ref<ComponentJobQueueData>(jobs);
        jobs->OnQueueUpdate.Add(this, &UIProducer::Refresh);
        jobs->OnDropUpdate.Add(this, [this](ComponentJobQueueData*) { Refresh(); });
        jobs->OnProduceFinish.Add(this, [this](ComponentJobQueueData*, EntityJob*) { Refresh(); });
    }
    SetStatus("producer_drag_hint");
    Refresh();
}

void UIProducer::OnClose() {
    Unsubscribe();
    EntityWindowBase::OnClose();
}

void UIProducer::OnDestroy() {
    // Covers a window destroyed without being closed. Running after OnClose is harmless, since
    // `followed` is already empty by then.
    Unsubscribe();
    EntityWindowBase::OnDestroy();
}

void UIProducer::Unsubscribe() {
    DragItemPrefab::OnAfterDragEnd.Remove(this, &UIProducer::RecipeDropped);
    LanguageReciever::OnLanguageChanged.Remove(this, &UIProducer::LanguageChanged);
    if (ComponentJobQueueData* jobs = followed.Get()) {
        jobs->OnQueueUpdate.RemoveAll(this);
        jobs->OnDropUpdate.RemoveAll(this);
        jobs->OnProduceFinish.RemoveAll(this);
    }
    followed = {};
}

// Rebuilds everything from the current entity instead of patching what changed. Without an entity
// the title and lists end up empty and the collect button is hidden.
void UIProducer::Refresh() {
    ComponentJobQueueData* jobs = Queue();
    EntityBase* entity = CurrentEntity();
    const EntityData* definition = entity ? entity->EntityData() : nullptr;
    if (Engine::Text* label = title.Get())
        label->SetText(definition ? ExLocalization::CapitalLocalize(definition->Title) : "");
    EntityCategorySettings* category = definition ? definition->Settings() : nullptr;
    if (GUIList* list = recipes.Get()) {
        list->Clear();
        if (jobs)
            for (size_t i = 0; i < jobs->RecipeList.size(); ++i)
                if (auto* view = list->GetItem<DragItemPrefab>(static_cast<int>(i), true))
                    view->Init(&jobs->RecipeList[i], category, true, -1);
    }
    if (GUIList* list = queue.Get()) {
        list->Clear();
        if (jobs) {
            int position = 0;
            for (const auto& job : jobs->GetJobs()) {
                auto* view = list->GetItem<DragItemPrefab>(position, true);
                if (!view) break;
                // Queued jobs use the same views as recipes, so dragging has to be switched off
                // for them.
                view->Draggable = false;
                view->Init(static_cast<DatabaseEntry*>(Item::Get(job->ID())), view->DefaultTextColor, "", true, true);
                // Only the job at the front has a countdown; when it ends, the rebuild moves the
                // next job to position 0 and starts its timer.
                if (position == 0) view->StartTimer(job->endingTime, job->Length, [this] { Refresh(); });
                ++position;
            }
        }
    }
    // Sums units, not entries: two waiting drops of 2 and 3 show 5. At 0 the collect button is
    // hidden.
    double ready = 0;
    if (jobs)
        for (const auto& waiting : jobs->GetDrop()) ready += waiting->Count;
    if (Engine::Button* button = collectButton.Get()) button->GetNode().SetActive(ready > 0);
    if (Engine::Text* label = collectCount.Get()) label->SetText(_DoubleShortenedHelper::ToStringShortened(ready));
}

bool UIProducer::ReleasedOverBuilding() const {
    EntityBase* entity = CurrentEntity();
    const auto* placed = entity ? entity->GetData<ComponentMapObjectData>() : nullptr;
    const MapObject* object = placed ? placed->mapObject() : nullptr;
    const Engine::Camera* view = GameCamera::View();
    // A building that is not placed on the map, or a missing camera, counts as a miss.
    if (!object || !view) return false;
    // Every collider along the ray counts, not only the nearest: a tree or a neighbour in front of the building
    // does not hide the building that the finger is over.
    const Engine::Ray ray = view->ScreenPointToRay(Engine::Input::Main().PointerPosition());
    std::vector<Engine::RaycastHit> hits;
    Engine::Physics::RaycastAll(ray, hits, 2000, LayersManager::clicker() | LayersManager::clickable());
    const Engine::Node& building = object->GetNode();
    // The collider may sit on the building's own node or on one below it, so both are accepted.
    for (const Engine::RaycastHit& hit : hits)
        if (const Engine::Node* body = hit.GetNode(); body && (body == &building || body->IsChildOf(building)))
            return true;
    return false;
}

void UIProducer::RecipeDropped(int32_t itemId, bool isCanceled) {
    // The drag event is static and can arrive when this window is closed or on its way out; such
    // drops must not start a job.
    if (!IsOpened() || IsClosing()) return;
    if (isCanceled) {
        SetStatus("producer_drag_hint");
        return;
    }
    if (!ReleasedOverBuilding()) {
        SetStatus("producer_missed");
        return;
    }
    StartRecipe(itemId);
}

// Tests the level, then the components, then the queue, and reports the first obstacle only.
// Nothing is taken from the player until the job has been accepted. An item with no recipe here
// returns Canceled and leaves the status line as it was.
UIProducer::DropResult UIProducer::StartRecipe(int32_t itemId) {
    ComponentJobQueueData* jobs = Queue();
    const ItemCraftData* recipe = jobs ? jobs->GetRecipe(itemId) : nullptr;
    if (!recipe) return DropResult::Canceled;
    const Player* player = Player::Current();
    if (!player || player->level() < recipe->Level) {
        SetStatus("producer_locked", std::to_string(recipe->Level));
        return DropResult::Locked;
    }
    PlayerItems* held = PlayerItems::Current();
    if (!held) return DropResult::Canceled;
    std::string missing;
    for (const Item& component : recipe->Components) {
        // Needing 5 and holding 3 leaves 2 lacking, added to the message as "2 :name:". Holding 5
        // or more adds nothing, and an empty message means that the recipe can go on.
        const double lacking = component.Count() - held->ItemCount(component.id());
        if (lacking <= 0 || !component.Data()) continue;
        if (!missing.empty()) missing += " ";
        missing += _DoubleShortenedHelper::ToStringShortened(lacking) + " :" + component.Data()->Name() + ":";
    }
    if (!missing.empty()) {
        SetStatus("producer_not_enough", missing);
        return DropResult::NotEnough;
    }
    // The comparison is strict: with 3 slots, 3 jobs already in the list still pass and 4 are
    // refused.
    if (jobs->GetJobs().size() > jobs->GetQueueSlots()) {
        SetStatus("producer_full");
        return DropResult::Full;
    }
    // The queue has the last word and may still refuse. Adding before paying means that a refused
    // job costs no components.
    if (!jobs->AddJob(*recipe)) {
        SetStatus("producer_full");
        return DropResult::Full;
    }
    EntityBase* entity = CurrentEntity();
    const auto* placed = entity ? entity->GetData<ComponentMapObjectData>() : nullptr;
    Engine::Node* source = placed && placed->mapObject() ? &placed->mapObject()->GetNode() : nullptr;
    held->RemoveItems(&recipe->Components, source);
    const ItemData* product = recipe->Item.Data();
    // The product's name is passed as a text key, so it is translated when shown and again after a
    // language switch.
    SetStatus("producer_started", product ? product->Name() : "", true);
    Refresh();
    return DropResult::Started;
}

void UIProducer::Collect() {
    if (ComponentJobQueueData* jobs = Queue()) jobs->ClaimDropAll(false, nullptr, ProcessMethod::Truncate);
    Refresh();
}

void UIProducer::SetStatus(const std::string& key, const std::string& argument, bool argumentIsKey) {
    statusKey = key;
    statusArgument = argument;
    statusArgumentIsKey = argumentIsKey;
    ShowStatus();
}

void UIProducer::ShowStatus() {
    // Translated at each showing rather than when stored. Arguments such as a level number or the
    // missing components are inserted as they are.
    const std::string argument = statusArgumentIsKey ? ExLocalization::CapitalLocalize(statusArgument) : statusArgument;
    if (Engine::Text* label = status.Get())
        label->SetText(ItemPrefab::FormatMask(ExLocalization::Localize(statusKey), {argument}));
}

void UIProducer::LanguageChanged(LanguageCode) {
    if (!IsOpened()) return;
    Refresh();
    // Refresh rewrites the title and lists but not the status line, which needs its own redraw.
    ShowStatus();
}

}  // namespace Dravik
