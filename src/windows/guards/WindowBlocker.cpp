/*
 * Vetoes a window's opening while an unlock condition is locked. OnStart and profile loads lead to
 * Arm, which subscribes Veto to the window's CanOpen only if the condition is still locked; Veto
 * refuses openings until it finds the condition unlocked, and then Disarm unsubscribes it.
 */
#include "windows/guards/WindowBlocker.h"

#include "base/Describe.h"
#include "core/conditions/UnlockCondition.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowBase.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(WindowBlocker)

void WindowBlocker::Describe(Engine::Type<WindowBlocker>& type) {
    type.Field("condition", &WindowBlocker::condition).Required();
    type.Field("windowType", &WindowBlocker::windowType).Required();
    type.Field("useCustomMessage", &WindowBlocker::useCustomMessage);
    type.Field("messageTag", &WindowBlocker::messageTag);
}

void WindowBlocker::OnStart() {
    FindWindow();
    if (useCustomMessage) message = Language::Get(messageTag);
    // The profile may have loaded before this component started, in which case the event below
    // would come too late.
    if (const Player* active = Player::Active(); active && active->IsLoaded()) Arm();
    Player::OnAfterLoaded.Add(this, &WindowBlocker::OnLoaded);
}

void WindowBlocker::OnDestroy() {
    Player::OnAfterLoaded.Remove(this, &WindowBlocker::OnLoaded);
    // Has to come before the window is reset, because unsubscribing needs it.
    Disarm();
    window.Reset();
    condition.reset();
}

void WindowBlocker::OnLoaded(Player* player, bool) {
    // Drops the previous profile's veto and subscription first, so Arm starts afresh.
    Disarm();
    if (player && player == Player::Current()) Arm();
}

void WindowBlocker::FindWindow() {
    GUIManager* gui = GUIManager::Instance();
    window = gui && windowType.Type() ? gui->GetWindow(*windowType.Type()) : nullptr;
}

void WindowBlocker::Arm() {
    if (!condition || armed) return;
    // Windows register as the interface wakes, which may be after this started.
    if (!window) FindWindow();
    condition->Init(nullptr);
    if (condition->IsUnlocked(false)) return;
    armed = true;
    if (window) window->CanOpen.Add(this, &WindowBlocker::Veto);
}

void WindowBlocker::Disarm() {
    if (window) window->CanOpen.Remove(this, &WindowBlocker::Veto);
    armed = false;
    if (condition) condition->Unsubscribe();
}

void WindowBlocker::Veto(bool& allowed) {
    if (Player::Active() != Player::Current()) return;
    // The flag lets the condition announce its own lock message; it is off with a custom message,
    // so the player sees just one.
    if (!condition->IsUnlocked(!useCustomMessage)) {
        if (useCustomMessage) Messages::Show(message, 1);
        allowed = false;
        return;
    }
    Disarm();
}

}  // namespace Dravik
