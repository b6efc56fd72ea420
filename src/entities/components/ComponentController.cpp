/*
 * Makes the data templates and settings of one component kind, gives entities their own copies and
 * drives the updates of those copies. SubscriptionInit has to run first: it reads which updates
 * the controller's class asks for, and until then Subscribe ignores what it is given. A copy made
 * by MakeData enters the lists through its Init and leaves them through its Destroy. The lists
 * hold plain pointers, so data must be unlisted before it is freed.
 */
#include "entities/components/ComponentController.h"

#include <algorithm>

#include "base/Describe.h"
#include "entities/EntityData.h"
#include "entities/components/ComponentData.h"
#include "entities/components/ComponentSettings.h"
#include "entities/components/UpdateEvent.h"

namespace Dravik {

DESCRIBE(ComponentController)
void ComponentController::Describe(Engine::Type<ComponentController>&) {}

namespace {
void Unlist(std::vector<ComponentData*>& list, const ComponentData* data) {
    list.erase(std::remove(list.begin(), list.end(), data), list.end());
}

// From the last entry to the first, reading the list again after each call so that an entry may remove itself
// (or others) without one being skipped or visited twice.
template <typename F>
void ForEachBackwards(const std::vector<ComponentData*>& list, F&& call) {
    size_t index = list.size();
    while (index > 0) {
        --index;
        // Reached when a call shortened the list. With three entries, if the call on index 2
        // leaves only the first, index 1 is past the end, index is set back to 1 and the next
        // round visits entry 0.
        if (index >= list.size()) {
            index = list.size();
            continue;
        }
        call(*list[index]);
    }
}
}  // namespace

void ComponentController::SubscriptionInit() {
    if (subscribed) return;
    subscribed = true;
    const std::optional<UpdateEvent> events = ComponentUpdate::Of(GetType());
    // A class that declares no update events leaves both flags false; its data is then listed in
    // objects but never updated.
    updatesFrame = events && HasFlag(*events, UpdateEvent::PerFrame);
    updatesSecond = events && HasFlag(*events, UpdateEvent::PerSecond);
}

const std::vector<const Engine::TypeInfo*>& ComponentController::GetRequiredComponents() {
    if (!requiredComponents) requiredComponents = RequireComponent::Of(GetType());
    return *requiredComponents;
}

void ComponentController::Subscribe(ComponentData& data) {
    // Data that comes too early is dropped, not queued: SubscriptionInit does not go back for it.
    if (!subscribed) return;
    objects.push_back(&data);
    if (updatesFrame) listUpdateFrame.push_back(&data);
    if (updatesSecond) listUpdateSecond.push_back(&data);
}

void ComponentController::Unsubscribe(ComponentData& data) {
    Unlist(objects, &data);
    Unlist(listUpdateFrame, &data);
    Unlist(listUpdateSecond, &data);
}

std::shared_ptr<ComponentData> ComponentController::MakeData(EntityData& definition) {
    // Create gives nothing for an abstract class, which is reported as a logic error naming the
    // class.
    std::unique_ptr<Engine::Object> made = GetDataType().Create();
    if (!made) throw std::logic_error(GetDataType().Name() + " is abstract");
    std::shared_ptr<ComponentData> data(static_cast<ComponentData*>(made.release()));
    data->name = definition.Name() + "_" + NameShort() + "_Data";
    // Create sets the owner and definition but no entity, so a template is not subscribed and gets
    // no updates.
    data->Create(definition, *this);
    _existingData.emplace_back(data.get());
    return data;
}

std::shared_ptr<ComponentData> ComponentController::MakeData(const ComponentData& dataTemplate, EntityBase& entity) {
    Engine::CloneContext context;
    std::shared_ptr<Engine::Object> made = dataTemplate.GetType().Create();
    Engine::CopyFields(*made, dataTemplate, context);
    auto data = std::static_pointer_cast<ComponentData>(made);
    // Owner, definition and settings are handed over one by one, and before Init, which needs the
    // owner to list the copy. Storing the settings may call OnSettingsChanged while the copy has
    // no entity yet. Unlike a template, the copy is not added to _existingData.
    data->Owner(dataTemplate.Owner());
    data->Data(dataTemplate.Data());
    data->Settings(dataTemplate.Settings());
    data->name = dataTemplate.name;
    data->Init(entity);
    return data;
}

void ComponentController::RemoveData(const ComponentData& data) {
    std::erase_if(_existingData, [&](const Engine::Ref<ComponentData>& held) { return held.Get() == &data; });
}

std::shared_ptr<ComponentSettings> ComponentController::MakeSettings(const std::string& subName) {
    std::unique_ptr<Engine::Object> made = GetSettingsType().Create();
    if (!made) throw std::logic_error(GetSettingsType().Name() + " is abstract");
    std::shared_ptr<ComponentSettings> settings(static_cast<ComponentSettings*>(made.release()));
    settings->name = "!" + NameShort() + "_Settings_" + subName;
    settings->Init(*this);
    _existingSettings.emplace_back(settings.get());
    return settings;
}

void ComponentController::RemoveSettings(const ComponentSettings& settings) {
    std::erase_if(_existingSettings,
                  [&](const Engine::Ref<ComponentSettings>& held) { return held.Get() == &settings; });
}

void ComponentController::Update(float frameSeconds) {
    ForEachBackwards(listUpdateFrame, [](ComponentData& data) { data.UpdateFrame(); });
    timer += frameSeconds;
    if (timer >= 1.0f) {
        // Every entry gets the whole gathered time; only one second is taken off, so a long frame is caught up
        // over the following frames.
        const float seconds = timer;
        // With 0.98 gathered and a frame of 0.03, entries get 1.01 and about 0.01 stays in the
        // timer. If an entry throws, the subtraction and OnUpdate are skipped, so the next frame
        // runs this pass again.
        ForEachBackwards(listUpdateSecond, [seconds](ComponentData& data) { data.UpdateSecond(seconds); });
        timer -= 1.0f;
    }
    OnUpdate();
}

void ComponentController::ForceUpdate(float frameSeconds) {
    // Setting the timer to 1 makes Update pass its threshold and discards the fraction gathered so
    // far; a frame of 0.02 hands out 1.02. The per-frame pass and OnUpdate run as well.
    timer = 1;
    Update(frameSeconds);
}

}  // namespace Dravik
