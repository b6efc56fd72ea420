/*
 * Routes analytics events from static calls to the configured handles, which queue, send and store
 * them. OnCreate makes one component the instance, indexes the handles by the event names they
 * support, restores their saved queues and flushes them. SetEvent and SetEventPayment pass an
 * event on and then either flush or arm a delayed flush; pausing flushes and saves, quitting only
 * saves. Static calls made without an instance send nothing, so the component must exist before
 * events are reported.
 */
#include "statistics/Statistics.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "core/queue/Delay.h"
#include "core/tools/StringUtils.h"
#include "engine/scene/World.h"
#include "platform/Preferences.h"

namespace Dravik {

DESCRIBE(Statistics)

void Statistics::Describe(Engine::Type<Statistics>& type) {
    type.Field("sendTimeout", &Statistics::sendTimeout);
    type.Field("handles", &Statistics::handles);
}

void Statistics::OnCreate() {
    // A second component removes its whole node, leaving the first with its name map and queues
    // untouched.
    if (instance && instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    instance = Engine::Ref<Statistics>(this);
    BuildNameMap();
    // Has to come before SendEvents below, which would otherwise find the handles without their
    // restored queues.
    Restore();
    // Only a root node is registered here; a node with a parent is left to whatever keeps that
    // parent.
    if (!GetNode().Parent()) Engine::World::Main().KeepAcrossScenes(GetNode());
    SendEvents();  // what the previous run queued goes out now
}

void Statistics::OnEnable() {
    // Guards against a duplicate, which must not subscribe a second time; OnDisable tests the same
    // for the opposite step.
    if (instance.Get() != this) return;
    SubscribeHandle();
    StartRoutine(SetHandleAddress());
}

void Statistics::OnDisable() {
    if (instance.Get() == this) UnsubscribeSysLog();
}

void Statistics::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// Runs on both pausing and resuming. Sending comes first, so that the save reflects the handles'
// state after the flush was asked for.
void Statistics::OnPause(bool) {
    SendEvents();
    Save();
}

void Statistics::OnQuit() { Save(); }

void Statistics::BuildNameMap() {
    // Rebuilt from nothing, so calling this again does not list a handle twice. The order of
    // handles is kept under each name.
    eventSupportedHandles.clear();
    for (const auto& handle : handles) {
        if (!handle) continue;
        for (const auto& name : handle->GetAllSupportedTags()) eventSupportedHandles[name].push_back(handle);
    }
}

// Null means that no handle supports the name. The pointer leads into the map and is void once
// BuildNameMap or ResetStatics clears it.
const std::vector<Engine::Ref<StatisticsHandle>>* Statistics::GetSupportedHandles(std::string_view name) {
    auto it = eventSupportedHandles.find(std::string(name));
    return it == eventSupportedHandles.end() ? nullptr : &it->second;
}

void Statistics::SetEvent(std::string_view name, std::vector<StatParameter> parameters) {
    if (!instance || StringUtils::IsBlank(name)) return;
    if (const auto* destinations = GetSupportedHandles(name)) {
        // Modifiers work on this call's own copy of the parameters, so the caller's are
        // unaffected. They run before the log line, which therefore shows what the handles
        // receive.
        if (parametersModifiers) {
            auto it = parametersModifiers->find(std::string(name));
            if (it != parametersModifiers->end()) {
                for (StatParametersModifier modifier : it->second) modifier(name, parameters);
            }
        }
        LogFirstWave(name, parameters);
        // A copy: a destination may change the configuration while it is told.
        const auto list = *destinations;
        for (const auto& handle : list) {
            if (!handle) continue;
            Engine::Guard(fmt::format("Statistics: {} on {}", name, handle->GetKey()),
                          [&] { handle->SetEvent(name, playerLevel, parameters); });
        }
    } else {
        // With no handle for the name, the event is logged with unmodified parameters and goes no
        // further.
        LogFirstWave(name, parameters);
    }
    // These names are flushed at once; others wait for the timer. "PRELOAD_STARTED" is the text of
    // StatEvent::PRELOAD, so the comparison must use it and not the member's name.
    if (name == "FIRST" || name == "LOGIN" || name == "PRELOAD_STARTED") {
        SendEvents();
    } else {
        StartTimer();
    }
}

void Statistics::SetEvent(std::string_view name, const std::vector<std::string>& texts) {
    // Each text becomes a parameter with a value and no name, identified by its position.
    std::vector<StatParameter> parameters(texts.begin(), texts.end());
    SetEvent(name, std::move(parameters));
}

void Statistics::SetEventPayment(std::string_view name, std::string_view type, float price) {
    if (!instance || name.empty()) return;
    const auto* named = GetSupportedHandles(name);
    // A payment name that no handle lists goes to all handles, unlike an ordinary event. The list
    // is copied, so changes made by a handle during the loop do not disturb it.
    const auto list = named ? *named : instance->handles;
    for (const auto& handle : list) {
        if (!handle) continue;
        Engine::Guard(fmt::format("Statistics: payment {} on {}", name, handle->GetKey()),
                      [&] { handle->SetEventPayment(name, playerLevel, type, price); });
    }
    StartTimer();
}

void Statistics::AddParametersModifier(const std::string& name, StatParametersModifier modifier) {
    // The map is created by the first registration. Its sets hold a function once per name, so
    // adding the same modifier twice still runs it once.
    if (!parametersModifiers)
        parametersModifiers = std::make_unique<std::map<std::string, std::set<StatParametersModifier>>>();
    (*parametersModifiers)[name].insert(modifier);
}

void Statistics::RemoveParametersModifier(const std::string& name, StatParametersModifier modifier) {
    if (!parametersModifiers) return;
    auto it = parametersModifiers->find(name);
    if (it != parametersModifiers->end()) it->second.erase(modifier);
}

void Statistics::SendEvents() {
    if (!instance) return;
    // This flush covers what the pending timer was for. Stopping it first also means that a timer
    // armed by a handle during the flush survives.
    StopTimer();
    // The flush covers every configured handle, including those that support no event name.
    const auto list = instance->handles;
    for (const auto& handle : list) {
        if (!handle) continue;
        Engine::Guard(fmt::format("Statistics: flush of {}", handle->GetKey()), [&] { handle->SendEvents(); });
    }
}

void Statistics::StartTimer() {
    if (instance) StartTimer(instance->sendTimeout);
}

void Statistics::StartTimer(int seconds) {
    if (!instance) return;
    // Timed alone: no window or drag holds a flush back.
    Delay::CallInQueueLate([] { SendEvents(); }, Delay::EntryOwner(instance.Get()), seconds);
}

void Statistics::StopTimer() {
    // Names the same instance that StartTimer gives as the entry's owner.
    if (instance) Delay::RemoveQueue(Engine::Key(instance.Get()));
}

// The remote log counts as on while the instance has an address for it; GDC uses this to decide
// whether to run.
bool Statistics::isFirstWaveLog() { return instance && instance->sysurl.has_value(); }

void Statistics::LogFirstWave(std::string_view name, const std::vector<StatParameter>& parameters) {
    if (!isFirstWaveLog()) return;
    std::string text;
    for (const auto& parameter : parameters) {
        // Parameters without a value are left out. Name "id" with value "5", followed by an
        // unnamed "x", gives "with params: id:5; x; ".
        if (!parameter.HasValue()) continue;
        text += parameter.HasName() ? fmt::format("{}:{}; ", parameter.Name, parameter.Value) : parameter.Value + "; ";
    }
    if (!text.empty()) text = "with params: " + text;
    Engine::Log::Info("Statistics Event [{}] {}", name, text);
}

void Statistics::Save() {
    if (!preferences) return;
    Engine::JsonArray saved;
    for (const auto& handle : handles) {
        if (!handle) continue;
        std::optional<Engine::JsonObject> data;
        Engine::Guard(fmt::format("Statistics: saving {}", handle->GetKey()), [&] { data = handle->Serialize(); });
        // Stays empty when the handle returns nothing to store, and that handle then gets no
        // entry.
        if (!data) continue;
        // Marks the entry with its handle's key, by which Restore finds the owner again. The
        // stored text has the form {"h":[{...,"__k":"key"}]}.
        data->Set("__k", handle->GetKey());
        saved.Add(std::move(*data));
    }
    preferences->Set(kPreferenceKey, Engine::JsonObject{{"h", std::move(saved)}}.ToJson());
    // A failed write is logged and goes no further, so pausing or quitting continues.
    try {
        preferences->Flush();
    } catch (const std::exception& e) {
        Engine::Log::Error("Statistics: the queued events are not stored: {}", e.what());
    }
}

void Statistics::Restore() {
    if (!preferences) return;
    const auto root = Engine::JsonObject::FromJson(preferences->GetString(kPreferenceKey));
    const Engine::JsonValue* list = root ? root->Find("h") : nullptr;
    // Missing or malformed data ends the restore quietly, and the handles start with what they
    // have.
    if (!list || !list->IsArray()) return;
    for (const auto& element : list->AsArray()) {
        const Engine::JsonObject* data = element.TryObject();
        const Engine::JsonValue* key = data ? data->Find("__k") : nullptr;
        if (!key || !key->TryString()) continue;
        for (const auto& handle : handles) {
            // Matching by key rather than position lets the handles be reordered between runs. An
            // entry whose handle is gone is skipped, and the first of two handles with one key
            // receives the data.
            if (handle && handle->GetKey() == *key->TryString()) {
                Engine::Guard(fmt::format("Statistics: restoring {}", handle->GetKey()),
                              [&] { handle->Deserialize(*data); });
                break;
            }
        }
    }
}

void Statistics::ResetStatics() {
    // Comes first, while the instance reference is still set.
    ResetRemoteLog();
    instance.Reset();
    playerLevel = 0;
    eventSupportedHandles.clear();
    parametersModifiers.reset();
    // Without preferences both Save and Restore return at once, so they must be supplied again
    // before the next instance is created.
    preferences = nullptr;
}

}  // namespace Dravik
