#pragma once
// The game's one general-purpose dialog window.
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "core/requests/Messages.h"
#include "core/types/TypeSerialized.h"
#include "engine/ui/Text.h"
#include "entities/views/ITargetedWindow.h"
#include "gui/requests/GUIController.h"
#include "gui/windows/WindowBase.h"
#include "windows/dialog/DialogRecords.h"
#include "windows/dialog/parts/UIDialogPart.h"

namespace Dravik {

/// Shows a dialog described as an ordered list of records: each record becomes a line drawn by a part view made
/// from the window's template for the record's exact class, reusing the views of earlier dialogs. A new request
/// replaces the shown dialog at once. A record kind without a template throws at that record and the window is not
/// opened. A dialog about a building (its running timer) names it as its target until it closes.
class UIDialog : public WindowBase, public ITargetedWindow {
    DESCRIBED(UIDialog, WindowBase)

public:
    using Callback = DialogParts::Callback;
    using Data = DialogParts::Data;
    using BackgroundDefault = DialogParts::BackgroundDefault;
    using BackgroundAlt = DialogParts::BackgroundAlt;
    using ButtonDefault = DialogParts::ButtonDefault;

    std::vector<EntityBase*> GetTargets() const override;
    void SetTargets(std::vector<EntityBase*> entities);
    using ButtonBlue = DialogParts::ButtonBlue;
    using ButtonRed = DialogParts::ButtonRed;
    using ButtonConfirm = DialogParts::ButtonConfirm;
    using EntitiesList = DialogParts::EntitiesList;
    using TextInput = DialogParts::TextInput;
    using ItemList = DialogParts::ItemList;
    using ItemListBuy = DialogParts::ItemListBuy;
    using Mob = DialogParts::Mob;
    using MobButton = DialogParts::MobButton;
    using Progressbar = DialogParts::Progressbar;
    using StorageProgressbar = DialogParts::StorageProgressbar;
    using TimerProgressbar = DialogParts::TimerProgressbar;
    using Sound = DialogParts::Sound;
    using Label = DialogParts::Label;
    using Title = DialogParts::Title;
    using VideoButton = DialogParts::VideoButton;
    using Records = std::vector<std::shared_ptr<Data>>;

    /// A record class and its part view: the template in `links`, the view itself in the in-use and free lists.
    struct TypeLink {
        DESCRIBED_STRUCT(TypeLink)

        TypeSerialized DataType;
        Engine::Ref<UIDialogPart> Prefab;
    };

    /// Shows the records in the registered window; every dialog gets a default background after the records
    /// unless the request brought its own. `onCancel` runs when the dialog closes other than by its buttons.
    static void Show(const std::string& title, Callback onCancel, Records records);
    static void Show(const std::string& title, Records records) { Show(title, {}, std::move(records)); }
    /// The same once no window is open, nothing is dragged and the interface takes taps.
    static void ShowQueued(const std::string& title, Callback onCancel, Records records);
    static void ShowQueued(const std::string& title, Records records) { ShowQueued(title, {}, std::move(records)); }

    /// Fills the window with the records and opens it; an open window keeps open with the new content.
    void Init(const std::string& title, const Records& records);
    /// A button's click: closes the window without its cancel action, then runs `action`.
    void ExecuteAndClose(Callback action);
    /// Serves the request bus: the request's records become window records; no list closes the dialog.
    void ShowDialogNew(std::shared_ptr<DialogList> elements, const std::string& title, Callback onCancel,
                       Callback onRefresh);

    const std::string& TitleText() const { return title; }
    /// The part views of the shown dialog, in record order, and the free ones.
    const std::vector<TypeLink>& Existing() const { return existing; }
    const std::vector<TypeLink>& Pool() const { return pool; }

    /// Turns the request bus's records into window records, skipping kinds the window does not draw; adds a
    /// default background when the request brought none.
    static Records Convert(const DialogList& elements);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    void Retire();
    void Pull(const std::shared_ptr<Data>& record);
    /// Ends the request route's refresh: the shown dialog no longer rebuilds on item changes.
    void DropRefresh();
    void UpdateByResource(int32_t id, double count, Engine::Node* source);
    static void OnHubRequest(const std::string& title, const Messages::ResultCallback& onResult,
                             const std::string& message, const Messages::Icons& icons, bool queued,
                             const std::vector<std::string>& buttons);

    std::vector<Engine::Ref<EntityBase>> targets;
    Engine::Ref<Engine::Node> titleObject;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Node> elementPanel;
    Engine::Ref<Engine::Node> buttonPanel;
    Engine::Ref<Engine::Node> backgroundPanel;
    std::vector<TypeLink> links;
    std::vector<TypeLink> existing;
    std::vector<TypeLink> pool;
    Callback onRefresh;
    Callback onClose;
    std::string title;

    /// Set while a request is shown, so that `Show` adds no second default background.
    static inline bool customBg = false;
};

}  // namespace Dravik
