/*
 * Fills the dialog window from a list of records and manages the views that draw them. `Show`
 * finds the window, sets its cancel action and calls `Init`, which retires the old views, pulls
 * one view for each record and opens the window. Views move between `existing` (in use) and `pool`
 * (free), and a template is copied only when no free view fits. Closing runs the cancel action
 * unless a button went through `ExecuteAndClose`, which clears it first.
 */
#include "windows/dialog/UIDialog.h"

#include <algorithm>
#include <stdexcept>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/queue/Delay.h"
#include "engine/scene/World.h"
#include "entities/EntityBase.h"
#include "items/PlayerItems.h"

namespace Dravik {

DESCRIBE_NESTED(UIDialog::TypeLink, UIDialogTypeLink)

void UIDialog::TypeLink::Describe(Engine::Type<TypeLink>& type) {
    type.Field("DataType", &TypeLink::DataType);
    type.Field("Prefab", &TypeLink::Prefab);
}

DESCRIBE(UIDialog)

void UIDialog::Describe(Engine::Type<UIDialog>& type) {
    type.Field("titleObject", &UIDialog::titleObject);
    type.Field("titleText", &UIDialog::titleText);
    // The three panels are required because `Pull` puts new views under them; the title fields may
    // be missing, and `Init` tests them before use.
    type.Field("elementPanel", &UIDialog::elementPanel).Required();
    type.Field("buttonPanel", &UIDialog::buttonPanel).Required();
    type.Field("backgroundPanel", &UIDialog::backgroundPanel).Required();
    type.Field("links", &UIDialog::links);
}

void UIDialog::OnCreate() {
    WindowBase::OnCreate();
    GUIController::CallDialog.Remove(this, &UIDialog::ShowDialogNew);
    GUIController::CallDialog.Add(this, &UIDialog::ShowDialogNew);
    // One handler for the run, whichever dialog window registered it last.
    Messages::OnDialogRequested.RemoveAll(Engine::Key("UIDialog"));
    // The handler is static and looks the window up itself, so it is not tied to this instance and
    // `OnDestroy` leaves it registered.
    Messages::OnDialogRequested.Add(Engine::Key("UIDialog"), &UIDialog::OnHubRequest);
    for (const TypeLink& link : links) {
        // A broken link is only logged here. The dialog fails later, in `Pull`, when a record
        // needs that link.
        if (!link.DataType.Type() || !link.Prefab)
            Engine::Log::Error("{}: a template link without {}", GetNode().Path(),
                               link.DataType.Type() ? "a template" : "a known record class");
    }
}

void UIDialog::OnDestroy() {
    GUIController::CallDialog.Remove(this, &UIDialog::ShowDialogNew);
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UIDialog::UpdateByResource);
    WindowBase::OnDestroy();
}

void UIDialog::Show(const std::string& title, Callback onCancel, Records records) {
    if (!customBg) records.push_back(std::make_shared<BackgroundDefault>());
    UIDialog* window = WindowBase::GetElement<UIDialog>();
    if (!window) {
        Engine::Log::Warning("no dialog window: \"{}\" is not shown", title);
        return;
    }
    // A cancel action still pending from the dialog being replaced is dropped unrun.
    window->onClose = std::move(onCancel);
    // The replaced dialog's targets are not the new one's.
    window->targets.clear();
    // The cancel action must be in place by now, since `Pull` hands `onClose` to each view as it
    // fills it.
    window->Init(title, records);
}

void UIDialog::ShowQueued(const std::string& title, Callback onCancel, Records records) {
    Delay* queue = Delay::Queue();
    if (!queue) {
        Engine::Log::Warning("no call queue: the dialog \"{}\" is not shown", title);
        return;
    }
    // The lambda keeps its own copies because it may run after the caller has returned. The window
    // is looked up, and the default background added, only then.
    queue->CallInQueue([title, onCancel, records] { Show(title, onCancel, records); }, Delay::Priority::Normal);
}

void UIDialog::Init(const std::string& newTitle, const Records& records) {
    // The old views must reach the pool before the first `Pull`, or none of them could be reused
    // for the new records.
    Retire();
    if (Engine::Node* holder = titleObject.Get()) holder->SetActive(!newTitle.empty());
    title = newTitle;
    if (Engine::Text* text = titleText.Get()) text->SetText(newTitle);
    // Lines come alive before they are filled, as in an open window: a view first woken after its Init would
    // undo it (a list empties itself when it is created).
    Engine::Node& node = GetNode();
    const bool wasActive = node.ActiveSelf();
    node.SetActive(true);
    // A dialog without buttons keeps no empty row for them at its foot.
    if (Engine::Node* row = buttonPanel.Get())
        row->SetActive(std::any_of(records.begin(), records.end(), [](const auto& record) {
            // The cast accepts every class derived from `ButtonData`. `VideoButton` and
            // `MobButton` derive from `Data` directly, so a dialog with only those hides the row;
            // a null record does not count either.
            return dynamic_cast<const DialogParts::ButtonData*>(record.get()) != nullptr;
        }));
    try {
        for (const auto& record : records)
            if (record) Pull(record);
    } catch (...) {
        // Views filled before the failure stay in `existing`, and the next `Init` retires them.
        if (!wasActive && !IsOpened()) node.SetActive(false);
        throw;
    }
    if (!Open() && !IsOpened() && !wasActive) node.SetActive(false);
}

void UIDialog::Retire() {
    for (const TypeLink& link : existing)
        if (link.Prefab) link.Prefab->GetNode().SetActive(false);
    // Links whose view is gone move along too; the search in `Pull` passes over them.
    pool.insert(pool.end(), existing.begin(), existing.end());
    existing.clear();
}

void UIDialog::Pull(const std::shared_ptr<Data>& record) {
    const Engine::TypeInfo* kind = &record->GetType();
    auto free = std::find_if(pool.begin(), pool.end(),
                             [kind](const TypeLink& link) { return link.DataType.Type() == kind && link.Prefab; });
    UIDialogPart* view = nullptr;
    if (free != pool.end()) {
        view = free->Prefab.Get();
        Engine::Node& node = view->GetNode();
        // A reused view goes behind its siblings so that lines follow record order: with 5
        // children it gets index 4.
        if (Engine::Node* parent = node.Parent()) node.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
        node.SetActive(true);
        // The link is copied before `erase`, which invalidates `free`.
        existing.push_back(*free);
        pool.erase(free);
    } else {
        // Searched from the back, so the last link for a class wins. If that one has no template,
        // `Pull` throws even when an earlier link has one.
        auto found = std::find_if(links.rbegin(), links.rend(),
                                  [kind](const TypeLink& link) { return link.DataType.Type() == kind; });
        if (found == links.rend() || !found->Prefab)
            throw std::runtime_error(GetNode().Path() + " has no template for the dialog line " + kind->Name());
        Engine::Node* parent = elementPanel.Get();
        if (dynamic_cast<const DialogParts::ButtonData*>(record.get())) parent = buttonPanel.Get();
        if (dynamic_cast<const DialogParts::BackgroundData*>(record.get())) parent = backgroundPanel.Get();
        if (!parent) throw std::runtime_error(GetNode().Path() + " lacks the panel for " + kind->Name());
        Engine::Node* copy = Engine::World::Main().Instantiate(found->Prefab->GetNode(), parent);
        copy->SetActive(true);
        view = copy->GetComponent<UIDialogPart>();
        if (!view) throw std::runtime_error(GetNode().Path() + ": the template for " + kind->Name() + " is no part");
        TypeLink made;
        made.DataType = TypeSerialized(kind);
        made.Prefab = Engine::Ref<UIDialogPart>(view);
        existing.push_back(made);
    }
    view->Init(*this, record, onClose);
}

void UIDialog::ExecuteAndClose(Callback action) {
    // Cleared before `Close` so that `OnClose` finds nothing to run. The action comes after
    // closing, so a dialog it shows is not closed again.
    onClose = {};
    Close();
    if (action) action();
}

std::vector<EntityBase*> UIDialog::GetTargets() const {
    std::vector<EntityBase*> out;
    for (const auto& target : targets)
        if (target) out.push_back(target.Get());
    return out;
}

// Call this after `Show`, which clears the targets.
void UIDialog::SetTargets(std::vector<EntityBase*> entities) { targets.assign(entities.begin(), entities.end()); }

void UIDialog::OnClose() {
    WindowBase::OnClose();
    targets.clear();
    // The action is taken out and all state reset before it runs, because it may show another
    // dialog whose own cancel action and targets must survive. A moved-from function has no
    // guaranteed state, hence the explicit reset.
    Callback pending = std::move(onClose);
    onClose = {};
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UIDialog::UpdateByResource);
    if (pending) pending();
}

void UIDialog::DropRefresh() {
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UIDialog::UpdateByResource);
    onRefresh = {};
}

void UIDialog::UpdateByResource(int32_t, double, Engine::Node*) {
    // The refresh usually rebuilds the dialog and so replaces itself.
    Callback refresh = onRefresh;
    if (refresh) refresh();
}

}  // namespace Dravik
