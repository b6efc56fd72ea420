/*
 * Presents queued items through a cycle of opening and closing. Show appends an entry, stores the
 * follow-up step in `drop` and requests the window; TryOpen draws the front entry, and OnOpen
 * starts the timer and listens for town clicks. OnClose runs `drop`, which removes the front entry
 * and calls Show for the next. An entry thus stays queued while it is on screen.
 */
#include "effects/flights/ItemDropInterface.h"

#include <algorithm>

#include "base/Describe.h"
#include "core_ext/database/DatabaseEntry.h"
#include "gui/GUIManager.h"
#include "items/payment/Payment.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(ItemDropInterface)

void ItemDropInterface::Describe(Engine::Type<ItemDropInterface>& type) {
    type.Field("itemImage", &ItemDropInterface::itemImage);
    type.Field("time", &ItemDropInterface::time);
    type.Field("filterSwitcher", &ItemDropInterface::filterSwitcher);
}

void ItemDropInterface::OnCreate() { instance = Engine::Ref<ItemDropInterface>(this); }

void ItemDropInterface::OnDestroy() {
    GameCamera::OnPreClick.Remove(this, &ItemDropInterface::PreClick);
    // A window created later may have taken over the static reference, which must then survive.
    if (instance.Get() == this) instance = {};
    WindowBase::OnDestroy();
}

// Compares ids rather than pointers; a null on either side never matches.
bool ItemDropInterface::Queued(const DatabaseEntry* entry) const {
    return std::any_of(queue.begin(), queue.end(),
                       [entry](const DatabaseEntry* e) { return e && entry && e->ID() == entry->ID(); });
}

void ItemDropInterface::Show(DatabaseEntry* entry, bool isNew) {
    if (Payment::DidPaid()) {
        // Without a follow-up step, closing a window that is still open does not start the cycle
        // again.
        drop = nullptr;
        queue.clear();
        return;
    }
    // The follow-up step passes false for `isNew`, since its entry is already in the queue.
    if (isNew && entry && !Queued(entry)) queue.push_back(entry);
    Engine::Ref<ItemDropInterface> self(this);
    drop = [self] {
        // The step runs at some later close, so it checks that the window still exists and that
        // the queue was not emptied meanwhile.
        if (!self || self->queue.empty()) return;
        self->queue.erase(self->queue.begin());
        if (!self->queue.empty()) self->Show(self->queue.front(), false);
    };
    GUIManager* root = GUIManager::Instance();
    const auto windows = root ? root->GetWindows(ItemDropInterface::StaticType()) : std::vector<WindowBase*>{};
    if (!windows.empty()) windows.front()->OpenWindowQueued(Delay::Priority::Normal);
}

void ItemDropInterface::Show(const std::vector<Item>& items, Engine::Node* source, const std::string& filterID) {
    if (ModeSwitcher* switcher = filterSwitcher.Get()) {
        switcher->ResetMode();
        if (!switcher->SetMode(filterID)) switcher->Mode(0);
    }
    if (GameCamera* camera = GameCamera::Instance(); camera && source) camera->MoveTo(source->WorldPosition(), true);
    // Goes through the virtual overload, so a subclass that overrides it decides what happens to
    // each item.
    for (const Item& item : items) Show(item.Data(), true);
}

bool ItemDropInterface::TryOpen() {
    if (queue.empty()) return false;
    if (Engine::Ui::Image* image = itemImage.Get()) image->SetSprite(queue.front()->Icon());
    return true;
}

void ItemDropInterface::OnOpen() {
    GameCamera::OnPreClick.Add(this, &ItemDropInterface::PreClick);
    StartRoutine(CloseAfter(time));
}

Engine::Routine ItemDropInterface::CloseAfter(float seconds) {
    Engine::Seconds wait(seconds);
    co_await wait;
    Close(false);
}

void ItemDropInterface::PreClick(bool) {
    // Cancels the pending CloseAfter, which would otherwise call Close a second time.
    StopAllRoutines();
    Close(false);
}

void ItemDropInterface::OnPointerDown(Engine::PointerEventData&) { Close(false); }

void ItemDropInterface::OnClose() {
    GameCamera::OnPreClick.Remove(this, &ItemDropInterface::PreClick);
    if (drop) {
        // Runs a copy, because the step can call Show, which assigns `drop` anew and would destroy
        // the function while it is still executing.
        auto next = drop;
        next();
    }
}

}  // namespace Dravik
