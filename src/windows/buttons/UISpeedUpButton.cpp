/*
 * Tracks the enabled speed-up buttons in two static lists, main and secondary, and answers what
 * the current one would act on. Enabling adds a button and raises OnShow after a delay; disabling
 * removes it and raises OnHide. Target queries pick the last enabled button through Current and
 * ask the windows above it.
 */
#include "windows/buttons/UISpeedUpButton.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Routine.h"
#include "engine/scene/Node.h"
#include "entities/EntityBase.h"
#include "entities/components/ComponentData.h"
#include "entities/views/ITargetedWindow.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

DESCRIBE(UISpeedUpButton)

void UISpeedUpButton::Describe(Engine::Type<UISpeedUpButton>& type) {
    type.Field("IsSecondary", &UISpeedUpButton::IsSecondary);
}

void UISpeedUpButton::ResetStatics() {
    MainVisible.clear();
    SecondaryVisible.clear();
    OnShow.Clear();
    OnHide.Clear();
}

void UISpeedUpButton::OnCreate() {
    MainVisible.reserve(4);
    SecondaryVisible.reserve(4);
    TargetWindows.clear();
    // Collects windows from the button's own node up to the root, so the innermost comes first.
    for (Engine::Node* node = &GetNode(); node; node = node->Parent())
        if (auto* window = node->GetComponent<WindowBase>()) TargetWindows.emplace_back(window);
}

void UISpeedUpButton::OnEnable() {
    (IsSecondary ? SecondaryVisible : MainVisible).push_back(this);
    // A tenth of a second later, while the button is still up: a routine of the button stops with it.
    showing = StartRoutine([]() -> Engine::Routine {
        // The lambda captures nothing because captures would die with the temporary lambda while
        // the routine waits; OnShow is static.
        co_await Engine::Seconds(0.1);
        OnShow.Raise();
    }());
}

void UISpeedUpButton::OnDisable() {
    // A button disabled within the delay raises no OnShow, though OnHide is still raised.
    StopRoutine(showing);
    // IsSecondary must not change while the button is enabled, or the wrong list is searched and
    // the pointer stays in the other.
    std::erase(IsSecondary ? SecondaryVisible : MainVisible, this);
    OnHide.Raise();
}

UISpeedUpButton* UISpeedUpButton::Current(bool isMain) {
    // A secondary request falls back to the main list when no secondary button is up; a main
    // request does not look at the secondary ones.
    if (!isMain && !SecondaryVisible.empty()) return SecondaryVisible.back();
    return MainVisible.empty() ? nullptr : MainVisible.back();
}

std::vector<EntityBase*> UISpeedUpButton::GetTargets() const {
    // Walks backwards, so the outermost open window with a non-empty target list wins; windows
    // that are gone, closed or without targets are passed over.
    for (auto window = TargetWindows.rbegin(); window != TargetWindows.rend(); ++window) {
        if (!*window || !(*window)->IsOpened()) continue;
        const auto* targeted = dynamic_cast<const ITargetedWindow*>(window->Get());
        if (!targeted) continue;
        std::vector<EntityBase*> targets = targeted->GetTargets();
        if (!targets.empty()) return targets;
    }
    return nullList;
}

bool UISpeedUpButton::GotTarget(bool isMain, const std::vector<EntityBase*>& entities) {
    const UISpeedUpButton* button = Current(isMain);
    if (!button) return false;
    const std::vector<EntityBase*> targets = button->GetTargets();
    return std::any_of(entities.rbegin(), entities.rend(), [&targets](EntityBase* entity) {
        // Null entries never match; one shared entity is enough.
        return entity && std::find(targets.begin(), targets.end(), entity) != targets.end();
    });
}

bool UISpeedUpButton::GotTarget(bool isMain, const std::vector<ComponentData*>& components) {
    std::vector<EntityBase*> entities;
    // A null component becomes a null entity, which the other overload skips.
    for (const ComponentData* component : components) entities.push_back(component ? component->Entity() : nullptr);
    return GotTarget(isMain, entities);
}

}  // namespace Dravik
