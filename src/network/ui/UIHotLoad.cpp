/*
 * Fills and queues a window that compares two games of one account and lets the player load a save
 * of either. Init writes the older game's level into the message, then FillCard fills a card for
 * each game from the save HotLoadController::ChooseSave returns. Loading goes through a card's
 * "Load" child, while the window's own two buttons just close it.
 */
#include "network/ui/UIHotLoad.h"

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "network/HotLoadController.h"
#include "network/ProfileDispatcher.h"

namespace Dravik {

DESCRIBE(UIHotLoad)

void UIHotLoad::Describe(Engine::Type<UIHotLoad>& type) {
    type.Field("message1", &UIHotLoad::message1);
    type.Field("message1Tag", &UIHotLoad::message1Tag);
    type.Field("currentSave", &UIHotLoad::currentSave);
    type.Field("oldSave", &UIHotLoad::oldSave);
    type.Field("currentSaveButton", &UIHotLoad::currentSaveButton);
    type.Field("oldSaveButton", &UIHotLoad::oldSaveButton);
}

void UIHotLoad::Init(const GameProfileInfo& current, const GameProfileInfo& old, std::function<void()> loadOld) {
    loadOldProfile = std::move(loadOld);
    OpenWindowQueued(Delay::Priority::Normal);
    if (message1) message1->SetText(Language::Get(message1Tag, {std::to_string(old.level)}));
    FillCard(oldSave.Get(), HotLoadController::ChooseSave(old));
    FillCard(currentSave.Get(), HotLoadController::ChooseSave(current));
    // Either button may be absent from the layout, so each is checked before use.
    for (Engine::Button* button : {currentSaveButton.Get(), oldSaveButton.Get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.Listeners().Add(this, [this] { Close(false); });
    }
}

// Children are looked up by name, and a missing child or component is skipped, so a card may have
// any part of the layout.
void UIHotLoad::FillCard(Engine::Node* card, const SaveInfo* save) {
    if (!card) return;
    auto set = [card](const char* child, const std::string& text) {
        if (Engine::Node* node = card->Find(child))
            if (auto* label = node->GetComponent<Engine::Text>()) label->SetText(text);
    };
    if (!save) {
        set("Date", "");
        set("Summary", Language::Get("hotload_no_save"));
    } else {
        set("Date", save->datetime);
        std::string summary;
        // The level is optional in the save's data; without it the summary is left blank.
        if (auto level = save->data.find("level"); level != save->data.end())
            summary = Language::Get("hotload_level", {level->second});
        set("Summary", summary);
    }
    Engine::Node* load = card->Find("Load");
    auto* button = load ? load->GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    // Runs before the early return below, so a card refilled without a save does not keep the load
    // action of an earlier one.
    button->onClick.Listeners().RemoveAll(this);
    button->SetInteractable(save != nullptr);
    if (!save) return;
    // The two ids are copied into the callback, so a later click does not depend on the save
    // pointer still being valid.
    button->onClick.Listeners().Add(this, [profileID = save->profileID, id = save->id] {
        ProfileDispatcher::Load(ProfileDispatcher::DravikUserId(), profileID, id, false);
        if (GUIManager* gui = GUIManager::Instance()) gui->CloseAllWindows(false);
    });
}

}  // namespace Dravik
