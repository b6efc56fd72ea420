/*
 * Hands tutorial data to the parts of the interface that share its key. Parts enter a common index
 * when created and leave it when destroyed, and a key may have several parts. `Open` opens the
 * window, resets the registered parts and then passes each data entry to the parts under its key.
 * Closing the window asks for the tutorial's next step.
 */
#include "windows/tutorial/UITutorialController.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "gui/requests/GUIController.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(UITutorialData)
void UITutorialData::Describe(Engine::Type<UITutorialData>& type) { type.Field("key", &UITutorialData::key); }

DESCRIBE(UITutorialPart)
void UITutorialPart::Describe(Engine::Type<UITutorialPart>& type) { type.Field("key", &UITutorialPart::key); }

void UITutorialPart::OnCreate() { UITutorialController::Register(*this); }

void UITutorialPart::OnDestroy() { UITutorialController::Unregister(*this); }

DESCRIBE(UITutorialController)
void UITutorialController::Describe(Engine::Type<UITutorialController>&) {}

void UITutorialController::Register(UITutorialPart& part) { index[part.key].emplace_back(&part); }

// The part is looked up by its present key, so the key must not change between `Register` and this
// call.
void UITutorialController::Unregister(UITutorialPart& part) {
    const auto found = index.find(part.key);
    if (found == index.end()) return;
    // References whose part is already gone are dropped along with this one.
    std::erase_if(found->second, [&part](const Engine::Ref<UITutorialPart>& p) { return !p || p.Get() == &part; });
    // An emptied key is removed, so that `Open` reports it as wrong instead of finding an empty
    // list.
    if (found->second.empty()) index.erase(found);
}

std::vector<UITutorialPart*> UITutorialController::PartsOf(const std::string& key) {
    std::vector<UITutorialPart*> parts;
    const auto found = index.find(key);
    if (found == index.end()) return parts;
    for (const auto& part : found->second)
        if (part) parts.push_back(part.Get());
    return parts;
}

void UITutorialController::OnCreate() {
    instance = Engine::Ref<UITutorialController>(this);
    GUIController::OnUITutorialRequest.Add(this, &UITutorialController::Requested);
    GUIController::OnUITutorialCloseRequest.Add(this, &UITutorialController::CloseRequested);
}

void UITutorialController::OnDestroy() {
    GUIController::OnUITutorialRequest.Remove(this, &UITutorialController::Requested);
    GUIController::OnUITutorialCloseRequest.Remove(this, &UITutorialController::CloseRequested);
    // Another controller may have taken the place since; its registration is left alone.
    if (instance.Get() == this) instance = {};
    GameCamera::Disallow(this);
    WindowBase::OnDestroy();
}

// A tutorial that restricts input to its targets still has to let the player move on.
void UITutorialController::OnOpen() {
    GameCamera::Allow(this, GameCamera::Restrictions::None, {Engine::Ref<Engine::Node>(&GetNode())});
}

void UITutorialController::OnClose() {
    GameCamera::Disallow(this);
    GUIController::UITutorialNext();
}

void UITutorialController::Open(const std::vector<std::any>& data) {
    // With no controller alive the window stays shut, but the parts are still reset and filled.
    if (instance) instance->Open(false);
    // A part may destroy or create others while it is reset or filled, so each pass reads a copy.
    std::vector<UITutorialPart*> all;
    for (const auto& [key, parts] : index)
        for (const auto& part : parts)
            if (part) all.push_back(part.Get());
    std::vector<Engine::Ref<UITutorialPart>> alive(all.begin(), all.end());
    // All parts are reset before any is filled, so a part whose key is absent from the data
    // doesn't keep its earlier state.
    for (const auto& part : alive)
        if (part) part->PreOpen();
    for (const std::any& entry : data) {
        // The cast matches this exact pointer type only: an entry holding anything else, even a
        // `shared_ptr` to a derived type, is skipped, as is a null pointer.
        const auto* held = std::any_cast<std::shared_ptr<UITutorialData>>(&entry);
        if (!held || !*held) continue;
        const UITutorialData& item = **held;
        if (!index.contains(item.key)) {
            Engine::Log::Error("Wrong UITutorialData key \"{}\"", item.key);
            continue;
        }
        const auto parts = PartsOf(item.key);
        std::vector<Engine::Ref<UITutorialPart>> receivers(parts.begin(), parts.end());
        for (const auto& part : receivers)
            if (part) part->Open(item);
    }
}

}  // namespace Dravik
